#pragma once
// "Select New Drive": the model of a new off-line Fenn drive, chosen from the list of the
// Fenn drive models. After OK the result fields hold the chosen row.

#include <QDialog>

#include <string>

class QListWidget;

class TzNewDriveTypeDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kModelCount = 44;

    struct Model {
        const char* text;
        int productTypeBits;
        int modelCode;
    };
    // The model list in list order.
    static const Model& ModelAt(int index);

    explicit TzNewDriveTypeDlg(QWidget* parent = nullptr);

    // QDialog::Accepted or QDialog::Rejected. While the self-tests run, the per-user value
    // "ModelFenn" of section "Test" chooses the model without showing the dialog; an
    // unknown text is reported and the dialog is shown.
    int DoModal();

    int m_productTypeBits = 0;
    int m_modelCode = 0;
    std::string m_modelText;

    QListWidget* List() const { return m_list; }

protected:
    void accept() override;

private:
    void OnInitDialog();
    void Take(const Model& model);

    QListWidget* m_list;
};
