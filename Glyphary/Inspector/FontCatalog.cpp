/*
 * Answers questions about the installed fonts by building a fontconfig pattern, listing the faces
 * that match it and turning the results into Qt values. Each query hands forEachFace a callback
 * and the properties it wants filled in, and the small deleters free the fontconfig objects when
 * they go out of scope. Nothing is cached here, so each call lists the fonts again.
 */
#include "Glyphary/Inspector/FontCatalog.h"

#include "Glyphary/Inspector/UniversalFontFamilyMember.h"

#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <memory>
#include <tuple>

namespace glyphary {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct SetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};

// Reads value 0, so of a family with several names the first is used. The string belongs to the
// pattern; QString copies it, so the result outlives the face.
QString stringOf(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// FcPatternGetInteger leaves value alone when the property is missing or of another type, so the
// fallback comes back.
int intOf(FcPattern* pattern, const char* object, int fallback)
{
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

// Fontconfig fills in just the listed objects, so a property the callback reads has to be in
// objects or it looks absent. The faces belong to the set and are freed on return; a callback must
// not keep the pointer.
template <typename F>
void forEachFace(FcPattern* pattern, F each, std::initializer_list<const char*> objects)
{
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> set(FcObjectSetCreate());
    for (const char* o : objects) FcObjectSetAdd(set.get(), o);
    std::unique_ptr<FcFontSet, SetDeleter> fonts(FcFontList(nullptr, pattern, set.get()));
    if (!fonts) return;
    for (int i = 0; i < fonts->nfont; ++i) each(fonts->fonts[i]);
}

} // namespace

QStringList FontCatalog::families()
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    QStringList result;
    forEachFace(pattern.get(), [&](FcPattern* face) {
        const QString family = stringOf(face, FC_FAMILY);
        if (!family.isEmpty()) result << family;
    }, {FC_FAMILY});
    // std::unique drops neighbouring duplicates alone, so the sort has to come first.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

QList<QVariantList> FontCatalog::members(const QString& family)
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    struct Entry {
        int weight, slant;
        QString style, postScriptName;
    };
    QList<Entry> entries;
    forEachFace(pattern.get(), [&](FcPattern* face) {
        const QString ps = stringOf(face, FC_POSTSCRIPT_NAME);
        // The PostScript name identifies an entry: a face without one is left out, and of several
        // with the same name the first listed is kept.
        if (ps.isEmpty()) return;
        for (const auto& e : entries)
            if (e.postScriptName == ps) return;
        entries.append({intOf(face, FC_WEIGHT, FC_WEIGHT_REGULAR), intOf(face, FC_SLANT, FC_SLANT_ROMAN), stringOf(face, FC_STYLE), ps});
    }, {FC_POSTSCRIPT_NAME, FC_STYLE, FC_WEIGHT, FC_SLANT});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.weight, a.slant, a.style) < std::tie(b.weight, b.slant, b.style);
    });
    QList<QVariantList> result;
    for (const auto& e : entries) {
        qint64 traits = 0;
        // Any slant but roman counts as italic, oblique included. Demibold (180) is below bold
        // (200) and gets no bold trait.
        if (e.slant != FC_SLANT_ROMAN) traits |= UniversalFontFamilyMember::italicTrait;
        if (e.weight >= FC_WEIGHT_BOLD) traits |= UniversalFontFamilyMember::boldTrait;
        result << QVariantList{e.postScriptName, e.style, qint64(e.weight), traits};
    }
    return result;
}

std::optional<FontCatalog::Face> FontCatalog::faceForPostScriptName(const QString& postScriptName)
{
    if (postScriptName.isEmpty()) return std::nullopt;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postScriptName.toUtf8().constData()));
    std::optional<Face> result;
    forEachFace(pattern.get(), [&](FcPattern* face) {
        // The first match wins. The PostScript name comes from the argument, so it is not among
        // the requested objects.
        if (!result) result = Face{stringOf(face, FC_FAMILY), stringOf(face, FC_STYLE), postScriptName, stringOf(face, FC_FILE)};
    }, {FC_FAMILY, FC_STYLE, FC_FILE});
    return result;
}

bool FontCatalog::faceContainsAllCharacters(const QString& postScriptName, const QString& text)
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postScriptName.toUtf8().constData()));
    bool found = false, all = false;
    forEachFace(pattern.get(), [&](FcPattern* face) {
        // The first face that has a character map decides; later ones are skipped.
        if (found) return;
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return;
        found = true;
        // An empty text leaves this true. toUcs4 joins surrogate pairs, so a character beyond
        // U+FFFF is looked up as one scalar.
        all = true;
        for (const char32_t scalar : text.toUcs4())
            if (!FcCharSetHasChar(charset, scalar)) all = false;
    }, {FC_CHARSET});
    return found && all;
}

} // namespace glyphary
