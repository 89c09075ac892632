#pragma once
// "Insert Variable": the name, the number of elements and the type ("Long Int" 0,
// "Float" 1) of a new global variable of a Galt drive. The members hold what is shown
// before and what was entered after. While the self-tests run it takes its three answers
// from the harness's queue (a number for the size, a text for the name, a number for the
// type) and answers OK without showing itself; an answer of the wrong kind is reported
// and the dialog is shown.

#include <QDialog>

#include <string>

class QButtonGroup;
class QLineEdit;

class TzNewVariableDlg : public QDialog {
    Q_OBJECT
public:
    explicit TzNewVariableDlg(QWidget* parent = nullptr);

    // QDialog::Accepted or QDialog::Rejected.
    int DoModal();

    std::string m_Name;
    int m_Size = 0;
    int m_Type = -1;

    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* SizeEdit() const { return m_size; }
    QButtonGroup* TypeGroup() const { return m_type; }

    // Takes the entries; a size that is not a whole number is refused.
    void accept() override;

private:
    // The members into the controls.
    void Show();
    // The harness's answers; false (after the message) when one is of the wrong kind.
    bool TakeTestAnswers();

    QLineEdit* m_name;
    QLineEdit* m_size;
    QButtonGroup* m_type;
};
