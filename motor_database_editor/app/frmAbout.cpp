/*
 * Builds a fixed-size dialog in its constructor and fits it to the screen when it is shown. The
 * version text and the system information button rest on static methods, which work without a
 * dialog. Starting an external program that cannot be found or run ends in a message box.
 */
#include "motor_database_editor/app/frmAbout.h"

#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/app/ScreenFit.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#ifndef KANDOR_VERSION
// Stands in when the build defines no version. A definition from the build must be a quoted narrow
// string, since VersionText wraps it in QLatin1String.
#define KANDOR_VERSION "0.0.0"
#endif

namespace kandor {

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About ") + MessageBox::AppTitle());
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    lblTitle = new QLabel(QStringLiteral("Motor Database Editor"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblVersion = new QLabel(VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* description = new QLabel(
        QStringLiteral("Maintains the motor database of the servo drive tools: rotary, linear and induction motors."),
        this);
    description->setWordWrap(true);
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(description);
    // The stretch of 1 gives the texts all the spare width, while the icon keeps its own.
    top->addLayout(texts, 1);
    layout->addLayout(top);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* info = new QPushButton(QStringLiteral("&System Info..."), this);
    info->setObjectName(QStringLiteral("cmdSysInfo"));
    buttons->addWidget(ok);
    buttons->addWidget(info);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(info, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    // Comes last because sizeHint counts only what the layout already holds. ScreenFit can still
    // make the window smaller, as it clears the minimum size when it wraps the contents.
    setFixedSize(sizeHint());
}

void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ScreenFit::Fit(*this, *event);
}

QString frmAbout::VersionText()
{
    return QStringLiteral("Version ") + QLatin1String(KANDOR_VERSION);
}

void frmAbout::StartSysInfo()
{
    // The desktop's system information program, where one is installed.
    for (const char* name : {"hardinfo2", "hardinfo"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        // A program that is found but does not start counts as missing, so the loop goes on to the
        // next name. The message appears only after both names have failed.
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return;
    }
    MessageBox::Show(QStringLiteral("System Information Is Unavailable At This Time"));
}

} // namespace kandor
