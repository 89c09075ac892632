/*
 * Asks for the motor options the caller must supply and writes the generated image to a file the
 * user picks. One dialog class serves both kinds of file; m_encoderData selects the captions, the
 * controls shown, the file extension and the writer. The Generate button runs SelectFile and then
 * Generate, which reads the controls through Choices at that moment. The image is complete in
 * memory before the output file is opened, so a database error or a refusal leaves an existing
 * file as it was.
 */
#include "motor_database_editor/motor_files/frmGenBlob.h"

#include "motor_database_editor/app/MainWin.h"
#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/app/ScreenFit.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/motor_files/TefWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace kandor {

namespace {

// A check box or option button at the end of a frame.
template <typename Button>
Button* Add(QGroupBox* frame, const char* name, const char* caption, bool checked)
{
    // The frame is the button's parent, and radio buttons with the same parent exclude each other,
    // so Mount and IP Rating are independent choices.
    auto* button = new Button(QLatin1String(caption), frame);
    button->setObjectName(QLatin1String(name));
    button->setChecked(checked);
    // The frame must already have a layout, as those made by Frame do; without one, layout()
    // returns null.
    frame->layout()->addWidget(button);
    return button;
}

QGroupBox* Frame(QWidget* parent, const char* title)
{
    auto* frame = new QGroupBox(QLatin1String(title), parent);
    // A layout constructed with a widget installs itself on it and is owned by it, so the pointer
    // need not be kept.
    new QVBoxLayout(frame);
    return frame;
}

} // namespace

frmGenBlob::frmGenBlob(MainWin& main, short motorId, bool encoderData)
    : QDialog(&main), MyMotor(motorId), m_main(main), m_encoderData(encoderData)
{
    setWindowTitle(encoderData ? QStringLiteral("Generate Tef") : QStringLiteral("Generate Blob"));
    auto* layout = new QGridLayout(this);
    QGroupBox* electrical = Frame(this, "Electrical");
    chkLimit = Add<QCheckBox>(electrical, "chkLimit", "Integrated Limit Switch", false);
    chkMSStyle = Add<QCheckBox>(electrical, "chkMSStyle", "MS Style Connectors", true);
    chkIronless = Add<QCheckBox>(electrical, "chkIronless", "Ironless", false);
    // Stays null in the blob window, which is why Choices tests the pointer first.
    if (encoderData)
        chkRevPhasing = Add<QCheckBox>(electrical, "chkRevPhasing", "Reverse Phasing", true);
    QGroupBox* mechanical = Frame(this, "Mechanical");
    chkKeyway = Add<QCheckBox>(mechanical, "chkKeyway", "Key Way", true);
    chkBrake = Add<QCheckBox>(mechanical, "chkBrake", "Brake", false);
    chkExplosionProof = Add<QCheckBox>(mechanical, "chkExplosionProof", "Explosion Proof", false);
    QGroupBox* mount = Frame(this, "Mount");
    // No pointer is kept for IEC, or for IP65 below: Choices infers them when the other buttons of
    // the frame are off.
    Add<QRadioButton>(mount, "mntIEC", "IEC", true);
    mntNEMA = Add<QRadioButton>(mount, "mntNEMA", "NEMA", false);
    mntSpecial = Add<QRadioButton>(mount, "mntSpecial", "Special", false);
    QGroupBox* rating = Frame(this, "IP Rating");
    Add<QRadioButton>(rating, "ip65", "IP65", true);
    ip67 = Add<QRadioButton>(rating, "ip67", "IP67", false);
    layout->addWidget(electrical, 0, 0);
    layout->addWidget(mechanical, 0, 1);
    layout->addWidget(mount, 1, 0);
    layout->addWidget(rating, 1, 1);

    EncoderType = new QComboBox(this);
    EncoderType->setObjectName(QStringLiteral("EncoderType"));
    const char* encoders[] = {"No Feedback", "SRS", "SRM", "SCS", "SCM", "SNS", "MHG_90", "Resolver",
                              "Analog Reference", "Sine/Cosine", "TTL", "UVW", "Unknown Stegmann\t", "Endat",
                              "RCM21S-4", "RCM21S-6", "RCM21S-8", "LINCODER", "Sine/Cosine", "TTL"};
    // An encoder's code is its position in the array, so inserting or reordering names changes the
    // codes handed to the writer. "Sine/Cosine" stands at 9 and 18 and "TTL" at 10 and 19, so the
    // text alone can't identify an entry; the item data does.
    for (int code = 0; code < 20; ++code)
        EncoderType->addItem(QLatin1String(encoders[code]), code);
    EncoderType->setCurrentIndex(1);
    cmbMultiRes = new QComboBox(this);
    cmbMultiRes->setObjectName(QStringLiteral("cmbMultiRes"));
    const char* resolutions[] = {"Not Specified", "1", "16", "32", "64", "128", "256",
                                 "512", "1024", "2048", "4096", "8192", "16384"};
    // The item data is again the position, not the resolution shown: "4096" has code 10.
    for (int code = 0; code < 13; ++code)
        cmbMultiRes->addItem(QLatin1String(resolutions[code]), code);
    cmbMultiRes->setCurrentIndex(1);
    if (!encoderData) {
        layout->addWidget(new QLabel(QStringLiteral("Encoder Type"), this), 2, 0);
        layout->addWidget(EncoderType, 3, 0);
        layout->addWidget(new QLabel(QStringLiteral("Multi-turn Resolution"), this), 2, 1);
        layout->addWidget(cmbMultiRes, 3, 1);
    } else {
        // Both lists exist in either window because Choices reads them unconditionally. Here they
        // are in no layout, and as children of the dialog they would be drawn over the other
        // controls if not hidden.
        EncoderType->hide();
        cmbMultiRes->hide();
    }

    auto* generate = new QPushButton(QStringLiteral("Generate..."), this);
    generate->setObjectName(QStringLiteral("btnGenerate"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(generate, 4, 0);
    layout->addWidget(close, 4, 1);
    connect(generate, &QPushButton::clicked, this, [this] {
        const QString path = SelectFile();
        // An empty path means the file dialog was cancelled.
        if (!path.isEmpty())
            Generate(path);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGenBlob::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ScreenFit::Fit(*this, *event);
}

BlobWriter::Options frmGenBlob::Choices() const
{
    BlobWriter::Options options;
    options.limitSwitch = chkLimit->isChecked();
    options.msStyleConnectors = chkMSStyle->isChecked();
    options.ironless = chkIronless->isChecked();
    options.keyWay = chkKeyway->isChecked();
    options.brake = chkBrake->isChecked();
    options.explosionProof = chkExplosionProof->isChecked();
    options.mount = mntSpecial->isChecked() ? BlobWriter::Mount::Special
                    : mntNEMA->isChecked()  ? BlobWriter::Mount::NEMA
                                            : BlobWriter::Mount::IEC;
    options.ip67 = ip67->isChecked();
    // The pointer test comes first, so the blob window, which has no such box, reports false.
    options.reversePhasing = chkRevPhasing && chkRevPhasing->isChecked();
    // With nothing selected the index is -1 and the code falls back to 1, the entry preselected by
    // the constructor; converting the missing data would give 0 instead.
    options.encoderCode = EncoderType->currentIndex() < 0 ? 1 : EncoderType->currentData().toInt();
    options.multiTurnCode = cmbMultiRes->currentIndex() < 0 ? 1 : cmbMultiRes->currentData().toInt();
    return options;
}

QString frmGenBlob::SelectFile()
{
    const QString baseName = m_encoderData ? QStringLiteral("Tef") : QStringLiteral("Blob");
    const QString extension = m_encoderData ? QStringLiteral(".tef") : QStringLiteral(".blb");
    ScreenFit::FileDialog dialog(
        this, m_encoderData ? QStringLiteral("Write .tef File") : QStringLiteral("Write Blob File"), QString(),
        m_encoderData ? QStringLiteral("(*.TEF) (*.tef *.TEF)") : QStringLiteral("(*.BLB) (*.blb *.BLB)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Generate asks about overwriting itself, so the dialog must not ask too, or the user would
    // answer the same question twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(baseName + extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void frmGenBlob::Generate(const QString& path)
{
    // Asked here and not in SelectFile, so a caller that passes a path directly gets the question
    // as well. Any answer but Ok ends the command before the database is read.
    if (QFileInfo::exists(path)
        && MessageBox::Show(QStringLiteral("File: ") + path + QStringLiteral(" already exists. Overwrite?"),
                            MessageBox::Buttons::OkCancel, this)
               != MessageBox::Answer::Ok)
        return;
    BlobWriter::Result blob;
    try {
        blob = m_encoderData ? TefWriter::Generate(m_main.CN.Db(), MyMotor, Choices())
                             : BlobWriter::Generate(m_main.CN.Db(), MyMotor, Choices());
    } catch (const MotorDbError& e) {
        // Database failures arrive as exceptions and go to the main window; refusals over the
        // motor's data come back as text in blob.error and are shown below.
        m_main.ReportCommandError(e);
        return;
    }
    if (!blob.error.isEmpty()) {
        MessageBox::Show(blob.error, MessageBox::Buttons::Ok, this);
        return;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit. A
    // failed open or a short write skips the commit, and the destructor then discards the partial
    // data, leaving the old file intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(blob.image) != blob.image.size() || !file.commit())
        MessageBox::Show(QStringLiteral("Unable to write ") + path + QStringLiteral(": ") + file.errorString(),
                         MessageBox::Buttons::Ok, this);
}

} // namespace kandor
