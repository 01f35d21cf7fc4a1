#pragma once
// The state behind the 3D editor's font pickers: the installed families, the
// typefaces of the selected family and the selection, restored from two
// declared settings at creation and written back 1000 ms after the last change
// (and at quit). Answers
// whether the selected typeface's own font file maps every scalar of a glyph.
#include "Glyphary/Inspector/UniversalFontFamilyMember.h"
#include "Platform/Setting.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace glyphary {

class MacFontPickerCoordinator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList fontFamilies READ fontFamilies NOTIFY fontFamiliesChanged)
    Q_PROPERTY(QString selectedFontFamily READ selectedFontFamily WRITE setSelectedFontFamily NOTIFY selectedFontFamilyChanged)
public:
    struct FontSource {
        std::function<QStringList()> families;
        std::function<QList<QVariantList>(const QString&)> members;
        std::function<bool(const QString& postScriptName, const QString& text)> containsAll;
    };

    // Absent values are told apart from chosen ones: an empty family or member is never stored.
    static const platform::SettingDeclaration<std::optional<QString>> familySetting;
    static const platform::SettingDeclaration<std::optional<UniversalFontFamilyMember>> memberSetting;
    static QString familyKey() { return familySetting.keyText(); }
    static QString memberKey() { return memberSetting.keyText(); }

    // The source defaults to fontconfig.
    explicit MacFontPickerCoordinator(FontSource source = {}, QObject* parent = nullptr);

    QStringList fontFamilies() const { return m_fontFamilies; }
    QList<UniversalFontFamilyMember> fontFamilyMembers() const { return m_fontFamilyMembers; }
    QString selectedFontFamily() const { return m_selectedFontFamily; }
    void setSelectedFontFamily(const QString& family);
    UniversalFontFamilyMember selectedFontFamilyMember() const { return m_selectedFontFamilyMember; }
    void setSelectedFontFamilyMember(const UniversalFontFamilyMember& member);

    // Whether a change of the selection waits for its write.
    bool hasPendingSelection() const { return m_storedFamily.isPending() || m_storedMember.isPending(); }
    // Writes a pending change of the selection now.
    void persistSelection();
    // True for the system pseudo-members; an empty text is drawable by any font.
    bool selectedFontContainsGlyph(const QString& text) const;

    static UniversalFontFamilyMember placeholder(const QString& family);

signals:
    void fontFamiliesChanged();
    void fontFamilyMembersChanged();
    void selectedFontFamilyChanged();
    void selectedFontFamilyMemberChanged();

private:
    void queuePersist();
    QList<UniversalFontFamilyMember> members(const QString& family) const;

    FontSource m_source;
    QStringList m_fontFamilies;
    QList<UniversalFontFamilyMember> m_fontFamilyMembers;
    QString m_selectedFontFamily;
    UniversalFontFamilyMember m_selectedFontFamilyMember;
    platform::Setting<std::optional<QString>> m_storedFamily;
    platform::Setting<std::optional<UniversalFontFamilyMember>> m_storedMember;
};

} // namespace glyphary
