#pragma once
// The "Generate Blob" window: the options of the motor blob that the database does not
// hold, and the command that writes the blob file.

#include "motor_database_editor/motor_files/BlobWriter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace kandor {

class MainWin;

class frmGenBlob : public QDialog {
    Q_OBJECT
public:
    frmGenBlob(MainWin& main, short motorId) : frmGenBlob(main, motorId, false) {}

    short MyMotor;
    BlobWriter::Options Choices() const;
    // Writes the blob to the path, replacing a file there only by a complete new one.
    void Generate(const QString& path);

protected:
    // The encoder data window has "Reverse Phasing" and no encoder lists.
    frmGenBlob(MainWin& main, short motorId, bool encoderData);
    void showEvent(QShowEvent* event) override;

private:
    QString SelectFile();

    QCheckBox* chkRevPhasing = nullptr;
    MainWin& m_main;
    bool m_encoderData;
    QCheckBox* chkLimit;
    QCheckBox* chkMSStyle;
    QCheckBox* chkIronless;
    QCheckBox* chkKeyway;
    QCheckBox* chkBrake;
    QCheckBox* chkExplosionProof;
    QRadioButton* mntNEMA;
    QRadioButton* mntSpecial;
    QRadioButton* ip67;
    QComboBox* EncoderType;
    QComboBox* cmbMultiRes;
};

// The "Generate Tef" window: the encoder data file of a motor with an SA35 encoder.
class frmGenTef : public frmGenBlob {
    Q_OBJECT
public:
    frmGenTef(MainWin& main, short motorId) : frmGenBlob(main, motorId, true) {}
};

} // namespace kandor
