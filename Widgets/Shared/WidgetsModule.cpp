/*
 * Gives the widgets their resources through function-local statics, each filled on first use and
 * kept for the process. Both the string lookup and the image loading go through module().
 */
#include "Widgets/Shared/WidgetsModule.h"

#include "Platform/Log.h"
#include "Platform/StringTables.h"

namespace widgets {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::widgets, "WidgetsModule");
    return log;
}
} // namespace

const platform::Bundle& module()
{
    static const platform::Bundle bundle =
        platform::Bundle::requirePackageBundle(QStringLiteral("Widgets_Shared"), platform::Bundle::packageBundleCandidates(), logger());
    return bundle;
}

QString localized(const QString& key)
{
    // The language is settled by the first call; a key without an entry is returned as its own
    // text.
    static const QString folder = platform::StringTables::currentLanguageFolder(module());
    return platform::StringTables::lookup(folder, QStringLiteral("Localizable"), key).value_or(key);
}

const QImage& noiseImage()
{
    static const QImage image = [] {
        const QString path = module().pathForResource(QStringLiteral("noise"), QStringLiteral("png"));
        QImage loaded(path);
        // A failed load is kept too, so this line is logged once.
        if (loaded.isNull()) logger().error(platform::fmt("Unable to load the image noise (%s)", path));
        return loaded;
    }();
    return image;
}

} // namespace widgets
