/*
 * Fills a list with the table of drive models and hands the chosen row back through the three
 * result fields. The constructor builds the widgets and adds one item for each table row in table
 * order, so a row number of the list is also an index into the table. OK and a double click both
 * end in accept, which copies the selected row. DoModal runs the dialog that way or, under the
 * self-tests, finds the row by its text first.
 */
#include "app/shell/TzNewDriveTypeDlg.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzTestEx.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Four variants (product-type bits 14, 13, 30, 29) in eleven sizes (model codes 0 to 10).
// clang-format off
constexpr TzNewDriveTypeDlg::Model kModels[TzNewDriveTypeDlg::kModelCount] = {
    {"FN-203-S", 14, 0}, {"FN-205-S", 14, 1}, {"FN-210-S", 14, 2}, {"FN-215-S", 14, 3},
    {"FN-220-S", 14, 4}, {"FN-230-S", 14, 5}, {"FN-240-S", 14, 6}, {"FN-260-S", 14, 7},
    {"FN-480-S", 14, 8}, {"FN-4A0-S", 14, 9}, {"FN-4B5-S", 14, 10},
    {"FN-203-I", 13, 0}, {"FN-205-I", 13, 1}, {"FN-210-I", 13, 2}, {"FN-215-I", 13, 3},
    {"FN-220-I", 13, 4}, {"FN-230-I", 13, 5}, {"FN-240-I", 13, 6}, {"FN-260-I", 13, 7},
    {"FN-480-I", 13, 8}, {"FN-4A0-I", 13, 9}, {"FN-4B5-I", 13, 10},
    {"FN-203-SX", 30, 0}, {"FN-205-SX", 30, 1}, {"FN-210-SX", 30, 2}, {"FN-215-SX", 30, 3},
    {"FN-220-SX", 30, 4}, {"FN-230-SX", 30, 5}, {"FN-240-SX", 30, 6}, {"FN-260-SX", 30, 7},
    {"FN-480-SX", 30, 8}, {"FN-4A0-SX", 30, 9}, {"FN-4B5-SX", 30, 10},
    {"FN-203-IX", 29, 0}, {"FN-205-IX", 29, 1}, {"FN-210-IX", 29, 2}, {"FN-215-IX", 29, 3},
    {"FN-220-IX", 29, 4}, {"FN-230-IX", 29, 5}, {"FN-240-IX", 29, 6}, {"FN-260-IX", 29, 7},
    {"FN-480-IX", 29, 8}, {"FN-4A0-IX", 29, 9}, {"FN-4B5-IX", 29, 10},
};
// clang-format on

} // namespace

// The index is not checked: it must lie from 0 to kModelCount - 1.
const TzNewDriveTypeDlg::Model& TzNewDriveTypeDlg::ModelAt(int index)
{
    return kModels[index];
}

TzNewDriveTypeDlg::TzNewDriveTypeDlg(QWidget* parent) : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle(QStringLiteral("Select New Drive"));
    auto* group = new QGroupBox(QStringLiteral("Drive Model"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // accept is virtual, so a double click runs the override below and takes the row just as OK
    // does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    OnInitDialog();
}

void TzNewDriveTypeDlg::OnInitDialog()
{
    for (const Model& model : kModels)
        m_list->addItem(QString::fromLatin1(model.text));
    // Row 0 is preselected, so OK pressed at once gives the first model.
    m_list->setCurrentRow(0);
}

void TzNewDriveTypeDlg::Take(const Model& model)
{
    m_productTypeBits = model.productTypeBits;
    m_modelCode = model.modelCode;
    m_modelText = model.text;
}

void TzNewDriveTypeDlg::accept()
{
    const int index = m_list->currentRow();
    // Without a current and selected item there is nothing to take, so OK then ends as Cancel and
    // the result fields keep their earlier values.
    if (index < 0 || index >= kModelCount || !m_list->currentItem() || !m_list->currentItem()->isSelected()) {
        reject();
        return;
    }
    Take(kModels[index]);
    QDialog::accept();
}

int TzNewDriveTypeDlg::DoModal()
{
    if (TzTestEx::s_bRunningTests) {
        TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
        // The text stays empty when the key does not open. It then matches no row, and the message
        // below appears before the ordinary dialog.
        std::string text;
        if (data->OpenUserKey("Test", true, true))
            data->GetUserRegistry().ReadString("ModelFenn", text);
        for (const Model& model : kModels) {
            if (text == model.text) {
                Take(model);
                return QDialog::Accepted;
            }
        }
        TzMsgBox().Show("Test Error: Invalid Fenn Model");
    }
    return TzModalDialog::Exec(*this);
}
