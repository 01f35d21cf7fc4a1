#pragma once
// The flat picture of the selected entity: its glyph on a rounded card, sized
// to the card, and while the pointer rests on it translucent bands marking the
// font's ascender, cap height, x-height, baseline and descender, each labelled.
// Invisible entities and entities with nothing to draw get a short message.
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Inspector/SymbolPreviewMetrics.h"

#include <QVariantAnimation>
#include <QWidget>
#include <optional>

namespace glyphary {

class MacInspectorSymbolPreview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isHovering READ isHovering NOTIFY isHoveringChanged)
public:
    static constexpr double aspectRatio = 0.7;
    static constexpr double fontFactor = 0.56;

    explicit MacInspectorSymbolPreview(QWidget* parent = nullptr);

    void setItem(const std::optional<EntityItem>& item);
    const std::optional<EntityItem>& item() const { return m_item; }
    bool isHovering() const { return m_isHovering; }
    // The hover rule: ignored without an entity and for the application's own emoji.
    void setHovering(bool hovering);
    double bandOpacity() const { return m_bandOpacity; }

    // The card inside the widget (aspect 0.7, fitted and centred).
    QRectF cardRect() const { return fittedCard(QRectF(rect())); }
    static QRectF fittedCard(const QRectF& area);
    // What the card shows: the glyph text, or the message key ("this_entity_is_invisible", ...).
    QString messageKey() const;
    SymbolPreviewMetrics metrics() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void isHoveringChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<EntityItem> m_item;
    bool m_isHovering = false;
    double m_bandOpacity = 0;
    QVariantAnimation m_bandAnimation;
};

// The card's background and the centred caption-style message of both previews.
void paintPreviewMessage(QPainter& painter, const QRectF& card, const QString& key, const QWidget* widget);

} // namespace glyphary
