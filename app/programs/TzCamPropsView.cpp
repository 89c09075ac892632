/*
 * Builds the form for one cam and carries each finished edit back to it. SetCam drops the earlier
 * cam and name attribute, starts observing the new ones and fills the fields from them. Each edit
 * handler parses its field, then either sets the cam or puts the cam's present value back after a
 * message. The name lives in an attribute of its own, with its own observer link, so a rename made
 * elsewhere reaches the field through OnUpdate.
 */
#include "app/programs/TzCamPropsView.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzCamFile.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

// The largest length a cam's signed 32-bit length holds.
constexpr double kMaxLength = 2147483647.0;
// Just below the largest finite double, about 1.797e308, and the same figure as in the message of
// ScaleEdited.
constexpr double kMaxScale = 1.7e308;

// Fifteen significant digits keep typed decimals as they were: 0.1 shows as "0.1", where seventeen
// digits would give 0.10000000000000001.
QString Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return QString::fromLatin1(text);
}

} // namespace

TzCamPropsView::TzCamPropsView(QWidget* parent)
    : QWidget(parent), m_name(new QLineEdit), m_length(new QLineEdit), m_scale(new QLineEdit),
      m_linear(new QRadioButton("Linear")), m_polynomial(new QRadioButton("Polynomial")), m_save(new QPushButton("Save"))
{
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("Name"), 0, 0);
    fields->addWidget(m_name, 0, 1, 1, 2);
    fields->addWidget(new QLabel("Length"), 1, 0);
    fields->addWidget(m_length, 1, 1);
    fields->addWidget(new QLabel("counts"), 1, 2);
    fields->addWidget(new QLabel("Position Scale"), 2, 0);
    fields->addWidget(m_scale, 2, 1);
    fields->addWidget(new QLabel("counts"), 2, 2);
    fields->setColumnStretch(1, 1);
    auto* mode = new QGroupBox("Mode");
    // Both radio buttons become children of the group box, and that shared parent makes them
    // exclude each other.
    auto* modes = new QHBoxLayout(mode);
    modes->addWidget(m_linear);
    modes->addWidget(m_polynomial);
    auto* close = new QPushButton("Close");
    auto* help = new QPushButton("Help");
    auto* buttons = new QHBoxLayout;
    // The pane fits the editor's left column of 225 pixels.
    for (QPushButton* button : {m_save, close, help}) {
        button->setMinimumWidth(40);
        buttons->addWidget(button);
    }
    for (QLineEdit* edit : {m_name, m_length, m_scale})
        edit->setMinimumWidth(60);
    // The fields and buttons were created without a parent; this layout, installed on the pane,
    // makes the pane their owner.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(fields);
    layout->addWidget(mode);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_name, &QLineEdit::editingFinished, this, &TzCamPropsView::NameEdited);
    connect(m_length, &QLineEdit::editingFinished, this, &TzCamPropsView::LengthEdited);
    connect(m_scale, &QLineEdit::editingFinished, this, &TzCamPropsView::ScaleEdited);
    // The signal is clicked rather than toggled because Show checks a button from code, and that
    // must not come back as a mode change.
    connect(m_linear, &QRadioButton::clicked, this, &TzCamPropsView::ModeClicked);
    connect(m_polynomial, &QRadioButton::clicked, this, &TzCamPropsView::ModeClicked);
    connect(m_save, &QPushButton::clicked, this, &TzCamPropsView::Save);
    connect(close, &QPushButton::clicked, this, &TzCamPropsView::closeRequested);
    connect(help, &QPushButton::clicked, this, &TzCamPropsView::helpRequested);
}

TzCamPropsView::~TzCamPropsView()
{
    StopObserving();
}

// Leaves the cam and its name attribute. It may run repeatedly, since the name pointer is cleared
// once the observer is removed.
void TzCamPropsView::StopObserving()
{
    BindCam(nullptr);
    if (m_pName)
        m_pName->RemoveObserver(this);
    m_pName = nullptr;
}

void TzCamPropsView::SetCam(TzCamFile* cam)
{
    StopObserving();
    BindCam(cam);
    if (!cam)
        return;
    // The name is observed apart from the cam and may be null; Show then leaves the field empty
    // and NameEdited does nothing.
    m_pName = cam->GetName();
    if (m_pName)
        m_pName->AddObserver(this);
    Show();
    const bool editable = !cam->IsStoredCoefficients();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_save, m_length, m_scale, m_linear, m_polynomial})
        widget->setEnabled(editable);
}

void TzCamPropsView::Show()
{
    if (!m_pCam)
        return;
    m_name->setText(m_pName ? QString::fromStdString(m_pName->GetValue()) : QString());
    m_length->setText(QString::number(m_pCam->GetLength()));
    m_scale->setText(Number(m_pCam->GetPositionScale()));
    (m_pCam->IsLinear() ? m_linear : m_polynomial)->setChecked(true);
}

void TzCamPropsView::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // Messages of the name attribute end here. On Destroying the pointer is dropped without
    // RemoveObserver, so that StopObserving does not later touch a dead attribute.
    if (m_pName && subject == static_cast<platform::Subject*>(m_pName)) {
        if (reason == TzUpdate::Destroying)
            m_pName = nullptr;
        else if (reason == TzUpdate::ValueChanged)
            m_name->setText(QString::fromStdString(m_pName->GetValue()));
        return;
    }
    HintOf(subject, message);
}

void TzCamPropsView::NameEdited()
{
    if (!m_pCam || !m_pName)
        return;
    // The extension is added before the comparison: with "a.cam" as the present name, typing "a"
    // shows "a.cam" again and sets nothing.
    std::string name = m_name->text().toStdString();
    if (TzFile::ExtensionOf(name) != "cam")
        name += ".cam";
    m_name->setText(QString::fromStdString(name));
    if (name == m_pName->GetValue())
        return;
    if (m_pName->Validate(name))
        m_pName->SetValue(name, TzValueOrigin::Given);
    else
        m_name->setText(QString::fromStdString(m_pName->GetValue()));
}

void TzCamPropsView::LengthEdited()
{
    if (!m_pCam)
        return;
    bool number = false;
    const double length = m_length->text().trimmed().toDouble(&number);
    // The checks come before the cast to an unsigned integer. "1e3" passes as 1000, 12.5 fails
    // because its floor is 12, NaN fails because it differs from itself, and infinity fails at the
    // upper limit.
    if (!number || length != std::floor(length) || length < 1 || length > kMaxLength) {
        programs::Say("Please enter an integer between 1 and 2147483647.");
        m_length->setText(QString::number(m_pCam->GetLength()));
        return;
    }
    m_pCam->SetLength(static_cast<std::uint32_t>(length));
}

void TzCamPropsView::ScaleEdited()
{
    if (!m_pCam)
        return;
    bool number = false;
    const double scale = m_scale->text().trimmed().toDouble(&number);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!number || !(scale >= 1 && scale <= kMaxScale)) {
        programs::Say("Please enter a number between 1 and 1.7e+308.");
        m_scale->setText(Number(m_pCam->GetPositionScale()));
        return;
    }
    m_pCam->SetPositionScale(scale);
}

void TzCamPropsView::ModeClicked()
{
    // Either button leads here; as one excludes the other, the state of the Linear button alone
    // gives the mode.
    if (m_pCam)
        m_pCam->SetLinear(m_linear->isChecked());
}

void TzCamPropsView::Save()
{
    // Nothing is written when encoding reports failure.
    if (m_pCam && m_pCam->EncodeContents())
        m_pCam->SaveAll();
}
