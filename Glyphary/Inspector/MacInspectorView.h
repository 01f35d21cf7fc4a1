#pragma once
// The inspector column of a main window: the selected entity large (flat with
// its font metrics, or turning in 3D) with the preview-mode picker and the 3D
// editor button, its group and name, a copy row for each text form and
// snippet, and its comment in the user's language; a placeholder without a
// selection. Built once; every change of the selection, the preview mode or a
// display switch updates it in place.
#include "Glyphary/Core/BrowserEnvironment.h"
#include "Glyphary/Core/EntityItem.h"

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QFrame;

namespace glyphary {

class InspectorValuesView;
class MacInspectorSymbol3DPreview;
class MacInspectorSymbolPreview;
class MacInspectorView : public QWidget {
    Q_OBJECT
public:
    explicit MacInspectorView(BrowserEnvironment environment, QWidget* parent = nullptr);
    ~MacInspectorView() override;

    // The window's selection.
    void setItemSelected(const std::optional<EntityItem>& item);
    const std::optional<EntityItem>& itemSelected() const { return m_itemSelected; }
    void refresh();

    MacInspectorSymbolPreview* flatPreview() const { return m_flat; }
    MacInspectorSymbol3DPreview* threeDimensionalPreview() const { return m_threeD; }
    InspectorValuesView* valuesView() const { return m_values; }

signals:
    // The "arkit" button: the window toggles its 3D editor.
    void presents3DItemEditorToggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPlaceholder();
    QVBoxLayout* buildColumnPage();
    QWidget* buildPreviewBlock(QWidget* content);
    void buildPreviewOverlay();
    QWidget* buildTitleBlock(QWidget* content);
    QWidget* buildCommentBlock(QWidget* content);
    void connectControls();
    void copyName();
    void placeOverlay();

    std::unique_ptr<DisplayedEntityValuesModel> m_ownSwitches; // when the window hands none
    BrowserEnvironment m_environment;
    std::optional<EntityItem> m_itemSelected;
    QStackedWidget* m_pages;
    QWidget* m_previewBlock;
    QStackedWidget* m_previews;
    MacInspectorSymbolPreview* m_flat;
    MacInspectorSymbol3DPreview* m_threeD;
    QWidget* m_overlay;
    QToolButton* m_flatSegment;
    QToolButton* m_threeDSegment;
    QToolButton* m_editorButton;
    QLabel* m_group;
    QLabel* m_name;
    InspectorValuesView* m_values;
    QWidget* m_commentBlock;
    QLabel* m_comment;
};

} // namespace glyphary
