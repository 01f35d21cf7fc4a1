#pragma once
// The package's vibrancy surface: a translucent fill of the window's colour,
// a little lighter or darker by material, behind the view's siblings above it.
// What shows through is what lies below it in the same window.
#include <QWidget>

namespace lumbra {

class MacVisualEffectView : public QWidget {
    Q_OBJECT
public:
    enum class Material { regular, windowBackground, underWindowBackground };
    enum class BlendingMode { behindWindow, withinWindow };

    MacVisualEffectView(BlendingMode blendingMode, Material material, QWidget* parent = nullptr);

    Material material() const { return m_material; }
    BlendingMode blendingMode() const { return m_blendingMode; }
    // The fill for a palette's window colour.
    static QColor fill(Material material, const QColor& window, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BlendingMode m_blendingMode;
    Material m_material;
};

} // namespace lumbra
