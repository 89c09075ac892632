#pragma once
// The properties pane of the cam editor: the cam's name, length and position scale, its
// mode ("Linear" or "Polynomial"), and Save, Close and Help. A cam shown from its stored
// coefficients keeps only its name editable.

#include "app/programs/TzCamPane.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TzCamFile;
class TzStringAttribute;

class TzCamPropsView : public QWidget, public TzCamPane {
    Q_OBJECT
public:
    explicit TzCamPropsView(QWidget* parent = nullptr);
    ~TzCamPropsView() override;

    void SetCam(TzCamFile* cam);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The edits left by the user, as when the focus leaves them.
    void NameEdited();
    void LengthEdited();
    void ScaleEdited();
    void ModeClicked();
    // Encodes and writes the cam.
    void Save();

    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* LengthEdit() const { return m_length; }
    QLineEdit* ScaleEdit() const { return m_scale; }
    QRadioButton* LinearButton() const { return m_linear; }
    QRadioButton* PolynomialButton() const { return m_polynomial; }
    QPushButton* SaveButton() const { return m_save; }

signals:
    void closeRequested();
    void helpRequested();

private:
    void Show();
    void StopObserving();

    TzStringAttribute* m_pName = nullptr;
    QLineEdit* m_name;
    QLineEdit* m_length;
    QLineEdit* m_scale;
    QRadioButton* m_linear;
    QRadioButton* m_polynomial;
    QPushButton* m_save;
};
