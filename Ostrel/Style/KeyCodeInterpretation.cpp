/*
 * Compiles the named layout with libxkbcommon, switches Caps Lock on in a fresh key state and asks
 * that state what the key code types. Context, keymap and state are each built from the one
 * before, and a failed step leaves a null pointer that a later check turns into an empty result.
 * Nothing is cached, so each call compiles the keymap again.
 */
#include "Ostrel/Style/KeyCodeInterpretation.h"

#include "Platform/Log.h"

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "extension Int");
    return log;
}

struct ContextFree { void operator()(xkb_context* c) const { xkb_context_unref(c); } };
struct KeymapFree { void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); } };
struct StateFree { void operator()(xkb_state* s) const { xkb_state_unref(s); } };
} // namespace

std::optional<QString> keyCodeInterpretation(quint16 keyCode, const KeyboardLayoutNames& names)
{
    std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    const QByteArray rules = names.rules.toUtf8(), model = names.model.toUtf8(), layout = names.layout.toUtf8(),
                     variant = names.variant.toUtf8(), options = names.options.toUtf8();
    // libxkbcommon reads a null field as its default, so an empty string is passed as null. The
    // pointers lead into the byte arrays above, which must outlive the keymap call.
    auto field = [](const QByteArray& b) { return b.isEmpty() ? nullptr : b.constData(); };
    const xkb_rule_names rmlvo{field(rules), field(model), field(layout), field(variant), field(options)};
    std::unique_ptr<xkb_keymap, KeymapFree> keymap(
        context ? xkb_keymap_new_from_names(context.get(), &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr);
    if (!keymap) {
        logger().fault(QStringLiteral("Unable to get keyboard layout data."));
        return std::nullopt;
    }
    std::unique_ptr<xkb_state, StateFree> state(xkb_state_new(keymap.get()));
    const xkb_keycode_t code = keyCode;
    if (!state || code < xkb_keymap_min_keycode(keymap.get()) || code > xkb_keymap_max_keycode(keymap.get())) {
        logger().fault(platform::fmt("Key interpretation failed for keyCode: '%hu', status: '%d'", keyCode, -1));
        return std::nullopt;
    }
    // Caps Lock held, no other modifier; a dead key types nothing on its own.
    const xkb_mod_index_t lock = xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_CAPS);
    // The bit goes into the locked mask, after the depressed and latched ones.
    if (lock != XKB_MOD_INVALID) xkb_state_update_mask(state.get(), 0, 0, xkb_mod_mask_t(1) << lock, 0, 0, 0);
    char buffer[16] = {};
    const int length = xkb_state_key_get_utf8(state.get(), code, buffer, sizeof buffer);
    if (length <= 0) return std::nullopt;
    // The returned length is what the whole text needs and can exceed the buffer, so it is capped
    // at the 15 bytes that fit before the terminator. Lowering undoes the lock: "A" comes back as
    // "a".
    const QString text = QString::fromUtf8(buffer, qMin(length, int(sizeof buffer) - 1)).toLower();
    // Control characters (Return, Tab, Escape) are no text to show.
    if (text.isEmpty() || (text.size() == 1 && text.at(0).category() == QChar::Other_Control)) return std::nullopt;
    return text;
}

} // namespace ostrel
