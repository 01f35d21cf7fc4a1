/*
 * Checks font selection on three levels: the value type for one face with its JSON form, the
 * catalog that reads the installed fonts, and the coordinator that holds and stores the selection.
 * The coordinator gets a fake font source, so its results do not depend on the machine, while the
 * other tests expect Noto Sans, and the catalog test also Noto Color Emoji, to be installed. A
 * selection is stored as two separate defaults, the family name and the face as JSON, and a new
 * coordinator restores both in its constructor. The two can therefore disagree, and several blocks
 * set up just such a state.
 */
#include "Glyphary/Inspector/FontCatalog.h"
#include "Glyphary/Inspector/MacFontPickerCoordinator.h"
#include "Glyphary/Inspector/UniversalFontFamilyMember.h"
#include "Platform/UserDefaults.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace glyphary;
using Member = UniversalFontFamilyMember;

namespace {

// Two families of two faces, one whose entries are all malformed.
MacFontPickerCoordinator::FontSource fakeSource(QStringList* asked = nullptr)
{
    MacFontPickerCoordinator::FontSource s;
    s.families = [] { return QStringList{"Alpha", "Beta", "Broken"}; };
    s.members = [asked](const QString& family) -> QList<QVariantList> {
        if (asked) *asked << family;
        // Three fields instead of four, so the entry is rejected and the family ends up without
        // members.
        if (family == QLatin1String("Broken")) return {{"Only", "three", 1}};
        if (family == QLatin1String("Single")) return {{"Single-Regular", "Regular", qint64(80), qint64(0)}};
        // "Beta" gives Beta-Regular with weight 80 and traits 0, and Beta-Bold with weight 200 and
        // traits 2. The regular face comes first, which makes it the default choice.
        return {{family + "-Regular", "Regular", qint64(80), qint64(0)}, {family + "-Bold", "Bold", qint64(200), qint64(2)}};
    };
    // The answer depends on the face alone and ignores the text, so a test can tell which face the
    // coordinator asked about.
    s.containsAll = [](const QString& ps, const QString&) { return ps.startsWith(QLatin1String("Alpha")); };
    return s;
}

} // namespace

TEST(UniversalFontFamilyMember, EntriesJsonAndIdentifiers)
{
    // The order is PostScript name, short name, weight, traits. The family name is not part of the
    // entry and is passed separately.
    const QVariantList good{"NotoSans-Bold", "Bold", qint64(200), qint64(2)};
    EXPECT_EQ(*Member::fromFontManagerMember("Noto Sans", good), (Member{"Noto Sans", "NotoSans-Bold", "Bold", 200, 2}));
    // Too few fields, too many, a number in place of a name, and text in place of a weight:
    // nothing is converted or filled in.
    for (const QVariantList& bad : {QVariantList{"a", "b", 1}, QVariantList{"a", "b", 1, 2, 3}, QVariantList{1, "b", 1, 2}, QVariantList{"a", "b", "1", 2}})
        EXPECT_FALSE(Member::fromFontManagerMember("F", bad).has_value());

    const Member m{"Noto Sans", "NotoSans-Bold", "Bold", 200, 2};
    EXPECT_EQ(*Member::fromData(*m.jsonData()), m);
    // Each failed decode prints one line. The first text lacks the traits, the second has its
    // weight as a string, so two line breaks are expected.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Member::fromData(R"({"familyName":"a","postScriptName":"b","shortName":"c","weight":1})").has_value());
    EXPECT_FALSE(Member::fromData(R"({"familyName":"a","postScriptName":"b","shortName":"c","weight":"1","traits":0})").has_value());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);

    // Faces that differ in their traits alone must stay distinct, both in comparison and in the
    // hash.
    Member other = m;
    other.traits = 0;
    EXPECT_NE(m, other);
    EXPECT_NE(qHash(m), qHash(other));
    // The lookup takes the stored identifier, not a name meant for display.
    EXPECT_FALSE(Member::systemFontFamilyIdentifier("System Font").has_value());
    EXPECT_EQ(Member::systemFontFamilyIdentifier("system.font.family.rounded"), Member::SystemFontFamilyIdentifier::rounded);
    EXPECT_EQ(Member::systemMembers(Member::SystemFontFamilyIdentifier::regular), (QList<Member>{Member::systemRegular(), Member::systemMedium()}));
    EXPECT_EQ(Member::systemRoundedMedium().postScriptName, QStringLiteral("system.font.rounded.medium"));

    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // An unknown PostScript name falls back to the system family but keeps the requested size.
    const QFont unknown = Member{"X", "No-Such-Font", "Regular", 0, 0}.font(16);
    EXPECT_EQ(QFontInfo(unknown).family(), QFontInfo(system).family());
    EXPECT_DOUBLE_EQ(unknown.pointSizeF(), 16);
    EXPECT_EQ(Member::systemMedium().font(16).weight(), QFont::Medium);
    const QFont bold = Member{"Noto Sans", "NotoSans-Bold", "Bold", 200, 2}.font(16);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Noto Sans"));
    EXPECT_EQ(QFontInfo(bold).styleName(), QStringLiteral("Bold"));
}

TEST(FontCatalog, FamiliesFacesAndTheExactFilesCharacters)
{
    const QStringList families = FontCatalog::families();
    EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans")));
    // This is plain QString order, which compares code units, so capitals sort before small
    // letters.
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
    const auto members = FontCatalog::members(QStringLiteral("Noto Sans"));
    ASSERT_FALSE(members.isEmpty());
    // Four fields is the form that fromFontManagerMember accepts.
    EXPECT_EQ(members.first().size(), 4);
    EXPECT_TRUE(FontCatalog::faceContainsAllCharacters(QStringLiteral("NotoSans-Regular"), QStringLiteral("Ag")));
    // The face itself, not a fallback: Noto Sans has no CJK and no emoji.
    EXPECT_FALSE(FontCatalog::faceContainsAllCharacters(QStringLiteral("NotoSans-Regular"), QString::fromUtf8("A\xE9\xBE\x98")));
    EXPECT_FALSE(FontCatalog::faceContainsAllCharacters(QStringLiteral("NotoSans-Regular"), QString::fromUtf8("\xF0\x9F\x98\x80")));
    // A scalar outside the Basic Multilingual Plane counts once.
    EXPECT_TRUE(FontCatalog::faceContainsAllCharacters(QStringLiteral("NotoColorEmoji"), QString::fromUtf8("\xF0\x9F\x98\x80")));
    // A face that is not installed has no characters; no substitute font answers for it.
    EXPECT_FALSE(FontCatalog::faceContainsAllCharacters(QStringLiteral("No-Such-Font"), QStringLiteral("A")));
}

TEST(MacFontPickerCoordinator, RestoresAndPersistsTheSelection)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.clear();
    {
        // With empty defaults the first family and its first face are chosen.
        MacFontPickerCoordinator first(fakeSource());
        EXPECT_EQ(first.selectedFontFamily(), QStringLiteral("Alpha"));
        EXPECT_EQ(first.selectedFontFamilyMember().postScriptName, QStringLiteral("Alpha-Regular"));
        EXPECT_FALSE(first.hasPendingSelection()); // creation writes nothing
        // Changing the family also selects the first face of the new one. The write is held back
        // until persistSelection(), so the defaults have no key yet after three changes.
        first.setSelectedFontFamily("Beta");
        first.setSelectedFontFamily("Alpha");
        first.setSelectedFontFamily("Beta");
        EXPECT_FALSE(defaults.contains(MacFontPickerCoordinator::familyKey()));
        first.persistSelection(); // a burst is written once, with the last values
        EXPECT_EQ(defaults.stringValue(MacFontPickerCoordinator::familyKey()), QStringLiteral("Beta"));
        EXPECT_EQ(Member::fromData(*defaults.dataValue(MacFontPickerCoordinator::memberKey()))->postScriptName, QStringLiteral("Beta-Regular"));
        // With no usable member a placeholder stands in, so there is still a selected member, but
        // it contains no glyph.
        first.setSelectedFontFamily("Broken");
        EXPECT_TRUE(first.fontFamilyMembers().isEmpty());
        EXPECT_EQ(first.selectedFontFamilyMember(), MacFontPickerCoordinator::placeholder("Broken"));
        EXPECT_FALSE(first.selectedFontContainsGlyph("A"));
    }
    // A stored family without a stored member: the typeface comes from the first family.
    defaults.clear();
    defaults.set(MacFontPickerCoordinator::familyKey(), QStringLiteral("Beta"));
    {
        MacFontPickerCoordinator c(fakeSource());
        EXPECT_EQ(c.selectedFontFamily(), QStringLiteral("Beta"));
        EXPECT_EQ(c.fontFamilyMembers().first().postScriptName, QStringLiteral("Beta-Regular"));
        EXPECT_EQ(c.selectedFontFamilyMember().postScriptName, QStringLiteral("Alpha-Regular"));
        // The question goes to the selected face, Alpha-Regular, and not to the family Beta, for
        // which the fake source would say no.
        EXPECT_TRUE(c.selectedFontContainsGlyph("A"));
    }
    // The system pseudo-family: its two members, and every glyph counts as present.
    defaults.set(MacFontPickerCoordinator::familyKey(), QStringLiteral("system.font.family"));
    defaults.set(MacFontPickerCoordinator::memberKey(), *Member::systemMedium().jsonData());
    {
        MacFontPickerCoordinator c(fakeSource());
        EXPECT_EQ(c.fontFamilyMembers(), Member::systemMembers(Member::SystemFontFamilyIdentifier::regular));
        EXPECT_EQ(c.selectedFontFamilyMember(), Member::systemMedium());
        EXPECT_TRUE(c.selectedFontContainsGlyph(QString::fromUtf8("\xF0\x9F\x98\x80")));
        // The pseudo-family can be selected although the list of families does not contain it.
        EXPECT_FALSE(c.fontFamilies().contains(QStringLiteral("system.font.family")));
    }
    // Undecodable member data falls back and says so on standard output.
    defaults.set(MacFontPickerCoordinator::memberKey(), QByteArray("garbage"));
    // The capture must start before the constructor, because that is where the stored member is
    // decoded.
    testing::internal::CaptureStdout();
    MacFontPickerCoordinator c(fakeSource());
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    // The stored family is still the system one here, yet the fallback face comes from the first
    // family of the source.
    EXPECT_EQ(c.selectedFontFamilyMember().postScriptName, QStringLiteral("Alpha-Regular"));
    // The defaults are shared by the whole process, so nothing may stay behind for other tests.
    defaults.clear();
}
