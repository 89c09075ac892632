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
    frmGenBlob(MainWin& main, short motorId);

    short MyMotor;
    BlobWriter::Options Choices() const;
    // Writes the blob to the path, replacing a file there only by a complete new one.
    void Generate(const QString& path);

private:
    QString SelectBlobFile(const QString& baseName);

    MainWin& m_main;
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

} // namespace kandor
