// The deep-link handler: a URL text as the desktop hands it over. Input starting with
// byte 0x01 is read as UTF-16LE (so unpaired surrogates reach the handler), else as UTF-8.
#include "FuzzSupport.h"
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "Ostrel/Foundation/UrlCoding.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    const QByteArray input = fuzzsupport::bytes(data, size);
    QString url;
    if (!input.isEmpty() && input.at(0) == '\x01') {
        const QByteArray units = input.mid(1);
        url = QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
    } else {
        url = platform::decodedUtf8(input);
    }
    static QVariantList posted;
    static const bool observing = [] {
        platform::NotificationCenter::defaultCenter().addObserver(glyphary::UniversalLinkCoordinator::didReceiveDeepLink(), nullptr,
            [](const platform::Notification& notification) { posted << notification.object; });
        return true;
    }();
    (void)observing;
    posted.clear();
    glyphary::AppDelegate().application({url, url});
    FUZZ_CHECK(posted.size() <= 1);
    for (const QVariant& text : posted) FUZZ_CHECK(!platform::hasUnpairedSurrogate(text.toString()));
    if (const auto decoded = ostrel::removingPercentEncoding(url)) FUZZ_CHECK(!platform::hasUnpairedSurrogate(*decoded));
    return 0;
}
