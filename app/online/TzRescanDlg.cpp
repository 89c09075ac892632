/*
 * Builds one row of controls per drive family from a static table, fills the rows from the on-line
 * root's scan settings and writes them back on OK. The controls are stored by family value, not by
 * row position, so the table's order only decides the layout. Editing works on a copy: accept lets
 * TakeValues check each field first and replaces the root's settings only when all have passed, so
 * a refused entry or Cancel changes nothing.
 */
#include "app/online/TzRescanDlg.h"

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Compared with >=, so 115200 itself already rules out the two serial families, while 57600 does
// not.
constexpr int kSerialLineBaudLimit = 115200;

// A whole number from the field, as the standard integer exchange reads it.
bool ReadNode(const QLineEdit* edit, int& value)
{
    bool ok = false;
    // An empty field, "1.5", letters or a number too large for int all clear ok, and value becomes
    // 0. " 12 " is read as 12.
    value = edit->text().trimmed().toInt(&ok);
    return ok;
}

} // namespace

const std::array<TzRescanDlg::RowInfo, TzScanInfo::kFamilyCount>& TzRescanDlg::RowInfos()
{
    // Each family needs exactly one row here. The constructor creates controls only for listed
    // families, while OnInitDialog walks every index of m_rows, so a missing family would leave
    // null pointers there. The ids become the widgets' object names, and the text shown may differ
    // from the family's name, as with VexaT.
    static const std::array<RowInfo, TzScanInfo::kFamilyCount> rows = {{
        {TzScanInfo::Brenn, "Brenn", 1091, 1089, 1090},
        {TzScanInfo::Pramo, "Pramo", 1160, 1161, 1162},
        {TzScanInfo::VexaA, "VexaA", 1180, 1181, 1182},
        {TzScanInfo::VexaN, "VexaN", 1200, 1201, 1202},
        {TzScanInfo::VexaT, "VexaA_T", 1300, 1301, 1302},
        {TzScanInfo::VexaAB, "VexaA_L", 1400, 1401, 1402},
        {TzScanInfo::VexaNB, "VexaN_L", 1416, 1417, 1418},
        {TzScanInfo::Travex, "Vx_Travex", 61688, 61689, 61690},
        {TzScanInfo::VexaAD, "VexaA_D", 61513, 61514, 61515},
        {TzScanInfo::VexaND, "VexaN_D", 61578, 61579, 61580},
        {TzScanInfo::Quen, "Os", 46014, 46015, 46016},
        {TzScanInfo::Ostrel, "Os_Travex", 46017, 46018, 46019},
        {TzScanInfo::VexaNV, "VexaN_V", 46020, 46021, 46022},
    }};
    return rows;
}

TzRescanDlg::TzRescanDlg(TzOnLine* onLine, QWidget* parent) : QDialog(parent), m_pOnLine(onLine)
{
    setObjectName(QStringLiteral("TzRescanDlg"));
    setWindowTitle(QStringLiteral("Rescan Options"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Scan for drive types:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("From Node:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To Node:"), this), 0, 2);
    int line = 1;
    for (const RowInfo& info : RowInfos()) {
        RowControls& row = m_rows[info.family];
        row.check = new QCheckBox(QString::fromUtf8(info.text), this);
        row.check->setObjectName(QString::number(info.checkId));
        row.from = new QLineEdit(this);
        row.from->setObjectName(QString::number(info.fromId));
        row.to = new QLineEdit(this);
        row.to->setObjectName(QString::number(info.toId));
        grid->addWidget(row.check, line, 0);
        grid->addWidget(row.from, line, 1);
        grid->addWidget(row.to, line, 2);
        // The same two families are switched off in OnInitDialog; keep both places in step.
        if (info.family == TzScanInfo::Brenn || info.family == TzScanInfo::Pramo)
            grid->addWidget(new QLabel(QStringLiteral("(not available at 115200 baud rate)"), this), line, 3);
        ++line;
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TzRescanDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes last because it needs the controls made above. It also reads the root through onLine,
    // which therefore must not be null.
    OnInitDialog();
}

const TzRescanDlg::RowControls& TzRescanDlg::Controls(TzScanInfo::Family family) const
{
    // at() throws std::out_of_range for a value outside the table instead of reading past it.
    return m_rows.at(family);
}

QCheckBox* TzRescanDlg::CheckBox(TzScanInfo::Family family) const
{
    return Controls(family).check;
}

QLineEdit* TzRescanDlg::FromEdit(TzScanInfo::Family family) const
{
    return Controls(family).from;
}

QLineEdit* TzRescanDlg::ToEdit(TzScanInfo::Family family) const
{
    return Controls(family).to;
}

void TzRescanDlg::OnInitDialog()
{
    const TzScanInfo& info = m_pOnLine->GetScanInfo();
    // One index serves both info.At(i) and m_rows[i], so At must count the entries in the order of
    // the family values.
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i) {
        const TzScanInfo::Entry& entry = info.At(i);
        RowControls& row = m_rows[i];
        row.check->setChecked(entry.scan != 0);
        row.check->setEnabled(true);
        row.from->setText(QString::number(entry.from));
        row.to->setText(QString::number(entry.to));
    }
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    // Runs after the loop, which has just enabled and set every box. Without an application object
    // the baud rate is unknown and the boxes stay enabled.
    if (app && app->GetBaudRate() >= kSerialLineBaudLimit)
        for (TzScanInfo::Family family : {TzScanInfo::Brenn, TzScanInfo::Pramo}) {
            // The node fields keep their values, but OK reads the cleared box and stores the
            // family as not scanned, even if it was on before.
            m_rows[family].check->setChecked(false);
            m_rows[family].check->setEnabled(false);
        }
}

bool TzRescanDlg::TakeValues(TzScanInfo& values)
{
    // Rows are checked from top to bottom, "from" before "to", whether or not the box is ticked.
    // On false, the rows before the bad field are already in values, so the caller must discard
    // it.
    for (const RowInfo& info : RowInfos()) {
        const RowControls& row = m_rows[info.family];
        TzScanInfo::Entry& entry = values[info.family];
        entry.scan = row.check->isChecked() ? 1 : 0;
        // Each pair joins a field with the place its number goes to, so both ends of the range
        // share the same checks.
        for (auto [edit, field] : {std::pair{row.from, &entry.from}, std::pair{row.to, &entry.to}}) {
            int node = 0;
            if (!ReadNode(edit, node)) {
                TzMsgBox().Show("Please enter an integer.", platform::MsgType::kOk | platform::MsgType::kIconWarning);
                edit->setFocus();
                return false;
            }
            // The message spells out the limits, so it has to be changed along with the two
            // constants: 0 and 256 are refused, 1 and 255 are accepted.
            if (node < TzScanInfo::kLowestNode || node > TzScanInfo::kHighestNode) {
                TzMsgBox().Show("Please enter an integer between 1 and 255.",
                                platform::MsgType::kOk | platform::MsgType::kIconWarning);
                edit->setFocus();
                return false;
            }
            *field = node;
        }
    }
    return true;
}

void TzRescanDlg::accept()
{
    // Starts from the current settings, so anything the dialog does not show is carried over.
    TzScanInfo values = m_pOnLine->GetScanInfo();
    if (!TakeValues(values))
        return;
    // The root gets the new values before WriteScanInfo is called on it. QDialog::accept then
    // closes the dialog; the early return above keeps it open.
    m_pOnLine->GetScanInfo() = values;
    m_pOnLine->WriteScanInfo();
    QDialog::accept();
}
