// Every piece that asks for monospaced digits keeps a number at one width, in a
// face whose own digits are proportional (Inter's "1" is far narrower than its "8").
#include "Ostrel/Panels/AnimationLiveCurveRenderDemoView.h"
#include "Ostrel/Style/AppStyle.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/MonospacedDigits.h"
#include "Ostrel/Style/MonospacedDigitsLabel.h"
#include "Ostrel/Style/SmartBadge.h"
#include "Ostrel/Style/StorePurchaseButton.h"
#include "Ostrel/Style/StorePurchaseButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// Switches the application font to a face with proportional digits for the test's length.
class ProportionalDigitsFont {
public:
    ProportionalDigitsFont() : m_saved(QApplication::font())
    {
        QFont inter(QStringLiteral("Inter"));
        inter.setPointSizeF(m_saved.pointSizeF());
        QApplication::setFont(inter);
    }
    ~ProportionalDigitsFont() { QApplication::setFont(m_saved); }
    static bool installed() { return QFontDatabase::families().contains(QStringLiteral("Inter")); }

private:
    QFont m_saved;
};

// The columns the text's ink covers: where the piece drawn with the text differs from the piece drawn without it.
int inkWidth(const QImage& withText, const QImage& blank)
{
    int left = withText.width(), right = -1;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if (withText.pixel(x, y) != blank.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

QImage grabbed(QWidget& widget, const QSize& size)
{
    widget.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct Piece {
    const char* name;
    // The piece's own width for the text (its size hint, or the badge's size).
    std::function<double(const QString&)> advance;
    // The piece drawn with the text on a canvas of one size.
    std::function<QImage(const QString&)> draw;
};

Piece styledButton(const char* name, std::function<StyledButton*()> make)
{
    auto button = std::shared_ptr<StyledButton>(make());
    return {name, [button](const QString& text) {
                button->setText(text);
                return double(button->sizeHint().width());
            },
        [button](const QString& text) {
            button->setText(text);
            return grabbed(*button, QSize(240, 60));
        }};
}

Piece label(const char* name, std::shared_ptr<QWidget> owner, MonospacedDigitsLabel* label)
{
    return {name, [owner, label](const QString& text) {
                label->setText(text);
                return double(label->sizeHint().width());
            },
        [owner, label](const QString& text) {
            label->setText(text);
            return grabbed(*label, QSize(240, 40));
        }};
}

QList<Piece> pieces()
{
    QList<Piece> list;
    list << Piece{"smart badge",
        [](const QString& text) { return SmartBadge(text.toLongLong()).size(SmartBadge::look(false, {})).width(); },
        [](const QString& text) {
            QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            SmartBadge::Look look = SmartBadge::look(false, {});
            look.background = Color::system(SystemColor::clear);
            look.textColor = Color::fixed(Qt::black);
            QPainter painter(&image);
            SmartBadge(text.toLongLong()).paint(painter, QRectF(0, 0, 200, 30), look, {});
            return image;
        }};
    list << styledButton("custom round button",
        [] { return new StyledButton(std::make_shared<CustomRoundButtonStyle>(std::nullopt, RoundedCornerPosition::all)); });
    list << styledButton("purchase button", [] {
        return new StorePurchaseButton(std::make_shared<StorePurchaseButtonStyle>(false, std::nullopt, std::nullopt, false), QString());
    });
    list << styledButton("purchase button with a suffix", [] {
        return new StorePurchaseButton(
            std::make_shared<StorePurchaseButtonStyle>(false, QStringLiteral("Month"), StorePurchaseButtonStyle::SuffixPosition::trailing, false), QString());
    });
    for (const auto format : AppStyle::allTextFormats()) {
        if (!AppStyle::font(format).monospacedDigits) continue;
        auto* made = qobject_cast<MonospacedDigitsLabel*>(AppStyle::label(QString(), format));
        EXPECT_TRUE(made) << AppStyle::name(format).toStdString() << " keeps its digits on a painted label";
        if (made) list << label(qPrintable(AppStyle::name(format)), std::shared_ptr<QWidget>(made), made);
    }
    auto demo = std::make_shared<AnimationLiveCurveRenderDemoView>([] { return AnimationSpec::linear(0.5); });
    list << label("animation span", demo, demo->spanLabel());
    return list;
}
} // namespace

TEST(MonospacedDigits, EveryPieceThatAsksForThemKeepsANumberAtOneWidth)
{
    if (!ProportionalDigitsFont::installed()) GTEST_SKIP() << "the Inter face is not installed";
    ProportionalDigitsFont font;
    const QFontMetricsF metrics(QApplication::font());
    ASSERT_GT(metrics.horizontalAdvance(QStringLiteral("8888")) - metrics.horizontalAdvance(QStringLiteral("1111")), 4)
        << "the face's own digits are proportional";
    for (const Piece& piece : pieces()) {
        // Laid out: the same room for every four-digit number.
        EXPECT_EQ(piece.advance(QStringLiteral("1111")), piece.advance(QStringLiteral("8888"))) << piece.name;
        EXPECT_EQ(piece.advance(QStringLiteral("1")), piece.advance(QStringLiteral("8"))) << piece.name;
        // Drawn: the four digits stand in the same cells, so the ink of "1111" and of "8888" differ by no more than one
        // "1" and one "8" drawn alone differ (the outer half-cells), not by four narrower advances.
        const QImage blank = piece.draw(QString());
        const int ones = inkWidth(piece.draw(QStringLiteral("1111")), blank);
        const int eights = inkWidth(piece.draw(QStringLiteral("8888")), blank);
        const int one = inkWidth(piece.draw(QStringLiteral("1")), blank);
        const int eight = inkWidth(piece.draw(QStringLiteral("8")), blank);
        ASSERT_GT(ones, 0) << piece.name;
        EXPECT_NEAR(eights - ones, eight - one, 2) << piece.name << ": 1111 is " << ones << " wide, 8888 " << eights;
    }
}

TEST(MonospacedDigits, ALineWithoutThemKeepsTheFacesOwnAdvances)
{
    const FontSpec plain = FontSpec::system(13);
    const QFont font = plain.font();
    EXPECT_EQ(lineWidth(plain, QStringLiteral("1111 / 8")), QFontMetricsF(font).horizontalAdvance(QStringLiteral("1111 / 8")));
    EXPECT_EQ(lineWidth(plain.withMonospacedDigits(), QStringLiteral("1111 / 8")), monospacedDigitsWidth(font, QStringLiteral("1111 / 8")));
    // In a face whose digits already share one advance the helper draws exactly what plain text drawing does.
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(u'1') != metrics.horizontalAdvance(u'8')) GTEST_SKIP() << "the default face's digits are proportional";
    auto drawn = [&](bool monospaced) {
        QImage image(160, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        drawLine(painter, QRectF(0, 0, 160, 30), Qt::AlignCenter, monospaced ? plain.withMonospacedDigits() : plain, QStringLiteral("Buy 4,99 / 12"));
        return image;
    };
    EXPECT_EQ(drawn(true), drawn(false));
}
