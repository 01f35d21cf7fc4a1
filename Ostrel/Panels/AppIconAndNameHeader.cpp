/*
 * Stacks the icon, text labels and divider in one centred column and paints the background behind
 * them. The constructor decides which labels exist, and the builders set their fonts and texts but
 * no colours. restyle() then supplies everything that depends on the appearance: colours, letter
 * spacing, shadows and the version line's final text. It runs once at the end of construction and
 * again on each palette change. Labels that were not built stay null, so restyle() checks each of
 * them except the name, which is always built. paintEvent() resolves the environment afresh and
 * keeps no state between paints.
 */
#include "Ostrel/Panels/AppIconAndNameHeader.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Panels/FlippableAppIcon.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ostrel {
namespace {
// Plain text format keeps Qt from guessing at markup: a name such as "<b>Ink</b>" shows with its
// brackets.
QLabel* label(const QString& text, QWidget* parent, const QString& name)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    return l;
}

// Works on a copy of the widget's palette, so the other roles stay as they were; WindowText is the
// role a QLabel draws its text in.
void setColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The window colour is read from the header: it takes a new appearance before its labels do.
void shadow(QWidget* widget, const QWidget* surroundings)
{
    // With no offset the blur spreads evenly, giving a halo in the background colour that lifts
    // the text off the dots. A widget holds one graphics effect and setGraphicsEffect() deletes
    // the previous one, so repeated restyling does not pile effects up.
    auto* effect = new QGraphicsDropShadowEffect(widget);
    effect->setBlurRadius(4);
    effect->setOffset(0, 0);
    effect->setColor(resolveSystemColor(SystemColor::windowBackground, resolveEnvironment(surroundings)));
    widget->setGraphicsEffect(effect);
}
} // namespace

AppIconAndNameHeader::AppIconAndNameHeader(std::optional<QImage> appIcon, std::optional<QImage> appIconBackside,
    std::optional<QString> caption, QString appName, std::optional<QString> appVersion, std::optional<QString> appBuild, QWidget* parent)
    : QWidget(parent),
      m_icon(new FlippableAppIcon(std::move(appIcon), std::move(appIconBackside), 128, this))
{
    setObjectName(QStringLiteral("appIconAndNameHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // This stretch and the one after the texts share the spare height, which centres the block and
    // leaves the divider at the bottom edge.
    column->addStretch();
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(5);
    // For version "1.2" and build "345" the name stands alone above a version line; with no build,
    // the caption comes first and "1.2" goes beside the name.
    if (!appBuild && caption) column->addWidget(buildCaption(*caption), 0, Qt::AlignHCenter);
    column->addLayout(buildNameRow(appName, appBuild ? std::nullopt : appVersion));
    column->addSpacing(3);
    if (appBuild) column->addWidget(buildVersionLine(appVersion, *appBuild), 0, Qt::AlignHCenter);
    column->addStretch();
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    column->addWidget(divider);
    // Must come after the builders: it uses m_name unchecked, and the version line has no text
    // until it runs.
    restyle();
}

// The caption above the name, semibold small capitals (shown only without a build).
QLabel* AppIconAndNameHeader::buildCaption(const QString& caption)
{
    m_caption = label(caption, this, QStringLiteral("caption"));
    QFont font = m_caption->font();
    font.setWeight(QFont::DemiBold);
    font.setCapitalization(QFont::SmallCaps);
    m_caption->setFont(font);
    return m_caption;
}

// The name, large and bold, with the version beside it (but version "1"), centred.
QLayout* AppIconAndNameHeader::buildNameRow(const QString& appName, const std::optional<QString>& versionBeside)
{
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    m_name = label(appName, this, QStringLiteral("appName"));
    QFont big = m_name->font();
    big.setPixelSize(28);
    big.setWeight(QFont::Bold);
    m_name->setFont(big);
    nameRow->addWidget(m_name);
    // The comparison is on the exact text, so "1.0" is still shown.
    if (versionBeside && *versionBeside != QStringLiteral("1")) {
        m_versionBeside = label(*versionBeside, this, QStringLiteral("versionBesideName"));
        // Copied from the name's font to keep the same pixel size; only the weight differs.
        QFont regular = big;
        regular.setWeight(QFont::Normal);
        m_versionBeside->setFont(regular);
        nameRow->addWidget(m_versionBeside);
    }
    // A nested layout is added without an alignment, so a stretch on either side does the
    // centring.
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(nameRow);
    centred->addStretch();
    return centred;
}

// "Version 1.2 (345)": the version part semibold, the build at 0.76.
QLabel* AppIconAndNameHeader::buildVersionLine(const std::optional<QString>& appVersion, const QString& appBuild)
{
    QString html;
    // The no-break space keeps the word and its number on one line, and the gap before the build
    // is two &nbsp; because HTML collapses ordinary spaces. The version is escaped since this
    // label, unlike the others, is rich text.
    if (appVersion)
        html += QStringLiteral("<span style=\"font-weight:600\">") + (localized(QStringLiteral("version")) + QChar(0x00A0) + *appVersion).toHtmlEscaped()
            + QStringLiteral("</span>&nbsp;&nbsp;");
    m_versionLine = new QLabel(this);
    m_versionLine->setObjectName(QStringLiteral("versionLine"));
    m_versionLine->setTextFormat(Qt::RichText);
    // The line as readable text without markup, e.g. "Version 1.2 (345)", or "(345)" when there is
    // no version.
    m_versionLine->setProperty("plainText", (appVersion ? localized(QStringLiteral("version")) + QChar(0x00A0) + *appVersion + QStringLiteral(" ") : QString())
        + QStringLiteral("(") + appBuild + QStringLiteral(")"));
    // Only the parts are kept here; restyle() joins them, because the build's colour is written
    // into the markup and has to follow the appearance.
    m_versionHtml = html;
    m_build = appBuild;
    return m_versionLine;
}

// Contrast matters only once motion is reduced; with motion allowed, the perspective dots show at
// any contrast.
AppIconAndNameHeader::Pattern AppIconAndNameHeader::pattern() const
{
    const ViewEnvironment env = resolveEnvironment(this);
    if (!env.reduceMotion) return Pattern::perspective;
    return env.isIncreasedContrast() ? Pattern::none : Pattern::tiledDots;
}

// Safe to repeat, since each value is set outright rather than adjusted from the last one. It
// changes the labels' palettes and not the header's own, so it does not set off another
// changeEvent() here.
void AppIconAndNameHeader::restyle()
{
    const ViewEnvironment env = resolveEnvironment(this);
    const QColor title = Color::asset(QStringLiteral("titleTextPrimary")).resolve(env);
    setColor(m_name, title);
    m_name->setFont([&] {
        QFont f = m_name->font();
        // Absolute spacing is in pixels: letters sit tighter in light and looser in dark.
        f.setLetterSpacing(QFont::AbsoluteSpacing, env.isLight() ? -0.3 : 0.3);
        return f;
    }());
    shadow(m_name, this);
    if (m_versionBeside) {
        setColor(m_versionBeside, title);
        QFont f = m_versionBeside->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, env.isLight() ? 0 : 0.2);
        m_versionBeside->setFont(f);
    }
    if (m_caption) setColor(m_caption, Color::asset(QStringLiteral("captionTextPrimary")).resolve(env));
    if (m_versionLine) {
        const QColor text = Color::asset(QStringLiteral("readingTextSecondary")).resolve(env);
        setColor(m_versionLine, text);
        // Rich text knows no opacity: the build is drawn in the line's colour at 0.76 of its alpha.
        QColor build = text;
        // An opaque text colour gives alpha 0.76, written as c2 at the front of the #AARRGGBB
        // name.
        build.setAlphaF(text.alphaF() * buildOpacity);
        m_versionLine->setText(m_versionHtml + QStringLiteral("<span style=\"color:") + build.name(QColor::HexArgb) + QStringLiteral("\">(") +
            m_build.toHtmlEscaped() + QStringLiteral(")</span>"));
        shadow(m_versionLine, this);
    }
}

void AppIconAndNameHeader::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Colours in the markup and in the shadows do not follow the palette by themselves, so they
    // are rebuilt here.
    if (event->type() == QEvent::PaletteChange) restyle();
}

void AppIconAndNameHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The dot picture can be larger than the header, and the clip cuts off what sticks out.
    painter.setClipRect(rect());
    const ViewEnvironment env = resolveEnvironment(this);
    // Window material in light, a lightened sidebar in dark.
    using V = VisualEffectView;
    const V::Look look = env.isLight() ? V::look(V::Material::windowBackground, std::nullopt, V::DepthStyle::neutral, V::DepthLevel::neutral, env)
                                       : V::look(V::Material::sidebar, std::nullopt, V::DepthStyle::lighten, V::DepthLevel::primary1, env);
    QPainterPath all;
    all.addRect(rect());
    V::paint(painter, all, look);
    switch (pattern()) {
    case Pattern::perspective: {
        const QImage dots = ImageAssets::image(QStringLiteral("dotPatternPerspective"), QSize(height(), height()), devicePixelRatioF());
        // Square, filling the height, centred; darker at the top.
        const double side = std::max(width(), height());
        // The side is the larger dimension, so a 400 by 300 header draws a 400 square from y =
        // -50, losing 50 at the top and at the bottom.
        painter.drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), dots);
        QLinearGradient fade(0, 0, 0, height());
        // Black at alpha 30 of 255 in light and 91 in dark, fading to nothing at the bottom edge.
        fade.setColorAt(0, QColor(0, 0, 0, int((env.isLight() ? 0.12 : 0.36) * 255)));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(rect(), fade);
        break;
    }
    case Pattern::tiledDots: {
        painter.setOpacity(0.42);
        // An image brush repeats the picture across the whole rectangle, starting at the top left
        // corner.
        painter.fillRect(rect(), QBrush(ImageAssets::image(QStringLiteral("patternDots"))));
        break;
    }
    case Pattern::none: break;
    }
}

} // namespace ostrel
