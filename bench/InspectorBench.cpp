// The inspector column switching to a new selection with the flat preview:
// rows updated in place and the column drawn once, as a frame would.
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Inspector/MacInspectorView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace glyphary;

namespace {

// Names and values are gathered in one pass, so position i in one list belongs to position i in
// the other. QVariantMap iterates by key, so the order is alphabetical, not as written: the second
// entity below starts with decimalsData, then htmlEntitiesData.
EntityItem entity(const QVariantMap& values, qint64 id)
{
    QStringList attributes;
    QList<QVariant> list;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        attributes << it.key();
        list << it.value();
    }
    return EntityItem(platform::StoreRow(id, std::make_shared<const QStringList>(attributes), list));
}

void BM_InspectorSwitchSelection(benchmark::State& state)
{
    Model model;
    DisplayedEntityValuesModel switches;
    // Declared after the two models it points to, so it is destroyed before them.
    MacInspectorView view(BrowserEnvironment{&model, nullptr, nullptr, &switches});
    view.resize(260, 720);
    // The two entities share four attributes, but this one adds hex, decimal and Swift forms where
    // the other has an HTML entity, so each switch changes which attributes are present as well as
    // their values.
    const EntityItem a = entity({{"name", "LATIN CAPITAL LETTER A"}, {"symbol", "A"}, {"joinedUnicodes", "U+0041"}, {"decimalsData", "[\"65\"]"},
                                 {"htmlHexsData", "[\"&#x41;\"]"}, {"htmlDecimalsData", "[\"&#65;\"]"}, {"swiftsData", "[\"\\\\u{0041}\"]"}},
                                1);
    const EntityItem b = entity({{"name", "GREEK SMALL LETTER ALPHA"}, {"symbol", QString(QChar(0x3B1))}, {"joinedUnicodes", "U+03B1"},
                                 {"decimalsData", "[\"945\"]"}, {"htmlEntitiesData", "[\"&alpha;\"]"}},
                                2);
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    bool flip = false;
    for (auto _ : state) {
        // The first pass selects b, the next a, so no pass selects the entity already set.
        view.setItemSelected(flip ? a : b);
        flip = !flip;
        QPainter painter(&frame);
        // Draws synchronously into the image, so the view needs neither show() nor an event loop.
        view.render(&painter);
    }
}

} // namespace

BENCHMARK(BM_InspectorSwitchSelection)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
