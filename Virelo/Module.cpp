#include "Virelo/Module.h"

#include "Platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace virelo {
namespace {
constexpr const char* kBundleName = "Virelo_Virelo.bundle";
constexpr const char* kTable = "Localizable";

const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "SoundEffect");
    return log;
}

// The .qm tables of the first language folder that matches the user's languages, English last.
const std::vector<std::unique_ptr<QTranslator>>& tables()
{
    static const auto loaded = [] {
        std::vector<std::unique_ptr<QTranslator>> result;
        QStringList languages;
        for (const QString& name : QLocale().uiLanguages()) {
            QString code = name;
            code.replace(u'-', u'_');
            languages << code << code.section(u'_', 0, 0);
        }
        languages << QStringLiteral("en");
        for (const QString& language : languages) {
            const QDir dir(module().resourcePath() + "/" + language + ".lproj");
            if (language.isEmpty() || language.contains(u'/') || !dir.exists()) continue;
            for (const QString& file : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
                auto translator = std::make_unique<QTranslator>();
                if (translator->load(dir.filePath(file))) result.push_back(std::move(translator));
                else logger().error(platform::fmt("Unable to load string table '%s'", dir.filePath(file)));
            }
            break;
        }
        return result;
    }();
    return loaded;
}
} // namespace

QStringList moduleBundleCandidates()
{
    return {platform::Bundle::main().resourcePath(), platform::Bundle::codeBundle().resourcePath(),
        platform::Bundle::main().bundlePath()};
}

std::optional<platform::Bundle> locateModuleBundle(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty() || !QFileInfo(candidate).isDir()) continue;
        if (auto bundle = platform::Bundle::open(candidate + "/" + kBundleName)) return bundle;
    }
    return std::nullopt;
}

const platform::Bundle& module()
{
    static const platform::Bundle bundle = [] {
        auto found = locateModuleBundle(moduleBundleCandidates());
        if (!found) {
            logger().fault(QStringLiteral("unable to find bundle named Virelo_Virelo"));
            qFatal("unable to find bundle named Virelo_Virelo");
        }
        return *found;
    }();
    return bundle;
}

QString localized(const QString& key)
{
    const QByteArray source = key.toUtf8();
    for (const auto& translator : tables()) {
        const QString text = translator->translate(kTable, source.constData());
        if (!text.isEmpty()) return text;
    }
    return key;
}

} // namespace virelo
