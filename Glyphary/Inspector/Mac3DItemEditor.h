#pragma once
// The 3D editor: a window-modal dialog in which the user turns one entity's
// glyph into extruded 3D text with a chosen font family, typeface, colour and
// depth, and exports it as a USDZ file. The scene shows on a backdrop tinted
// with the chosen colour; a badge warns when the typeface lacks the glyph.
#include "Glyphary/Core/EntityItem.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QGridLayout;
class QLayout;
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
    // The preview's height holds the scene and, over its top, the sheet's title bar.
    static constexpr int titleBarAllowance = 64;
    static constexpr int previewHeight = 360 + titleBarAllowance;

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
    // The sheet is built in these steps, top to bottom, then wired.
    void build();
    bool isSymbol() const;
    QWidget* buildPreview();
    QWidget* buildMissingGlyphBadge();
    QWidget* buildControls();
    void addFontPickers(QWidget* controls, QGridLayout* grid, int& row);
    void addColorAndDepth(QWidget* controls, QGridLayout* grid, int& row);
    void addGridLabel(const char* key, QWidget* parent, QGridLayout* grid, int row);
    static QLabel* secondaryLabel(const char* key, QWidget* parent);
    QLayout* buildButtons(QWidget* controls);
    QLayout* buildExportMessage(QWidget* controls);
    void connectControls();
    void connectButtons();
    void connectColorAndDepth();
    void connectFontPickers();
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
    QPushButton* m_cancel = nullptr;
    QPushButton* m_export = nullptr;
    QLabel* m_exportMessage = nullptr;
    QPushButton* m_showExport = nullptr;
    QString m_exportedPath;
};

} // namespace glyphary
