#pragma once
// The 3D editor: a window-modal dialog in which the user turns one entity's
// glyph into extruded 3D text with a chosen font family, typeface, colour and
// depth, and exports it as a USDZ file. The scene shows on a backdrop tinted
// with the chosen colour; a badge warns when the typeface lacks the glyph.
#include "Glyphary/Core/EntityItem.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace glyphary {

class EntityItem3DSceneManager;
class MacFontPickerCoordinator;

class Mac3DItemEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int previewWidth = 440;
    static constexpr int previewHeight = 360 + 64;

    // The coordinator comes first, so the scene starts with the restored typeface.
    explicit Mac3DItemEditor(const EntityItem& item, QWidget* parent = nullptr);
    Mac3DItemEditor(const EntityItem& item, std::unique_ptr<MacFontPickerCoordinator> coordinator, QWidget* parent = nullptr);
    ~Mac3DItemEditor() override;

    MacFontPickerCoordinator& fontPickerCoordinator() { return *m_coordinator; }
    EntityItem3DSceneManager& sceneManager() { return *m_sceneManager; }
    bool missingGlyphErrorBadgeIsHidden() const { return m_badgeHidden; }
    // Runs the glyph check of the badge again.
    void checkGlyph();

private:
    void build();
    void syncFontPickers();
    void updateBadge();
    void chooseColor();

    EntityItem m_item;
    std::unique_ptr<MacFontPickerCoordinator> m_coordinator;
    std::unique_ptr<EntityItem3DSceneManager> m_sceneManager;
    bool m_badgeHidden = false;
    QWidget* m_preview = nullptr;
    QWidget* m_badge = nullptr;
    QComboBox* m_family = nullptr;
    QComboBox* m_typeface = nullptr;
    QToolButton* m_colorWell = nullptr;
    QSlider* m_depth = nullptr;
    QPushButton* m_export = nullptr;
    QLabel* m_exportMessage = nullptr;
    QPushButton* m_showExport = nullptr;
    QString m_exportedPath;
};

} // namespace glyphary
