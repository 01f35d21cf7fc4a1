// The atomic writer under write failures at points the fuzzer chooses: the input is a
// run of writes, each a three-byte header (the failure's kind, and the byte at which it
// strikes) and the bytes to write. A write succeeds exactly when its failure does not
// strike; after each, the file holds the last written bytes whole, and no temporary copy is left.
#include "FuzzSupport.h"
#include "Platform/AtomicFileWriter.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    using platform::AtomicFileWriter;
    using Kind = AtomicFileWriter::InjectedFailure::Kind;
    static int run = 0;
    const QString folder = fuzzsupport::scratchFolder() + QStringLiteral("/writes-%1").arg(++run);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/file.json");
    const QString source = folder + QStringLiteral("/source.json");

    const QByteArray input = fuzzsupport::bytes(data, size);
    std::optional<QByteArray> expected; // nothing: the file was never written
    qsizetype at = 0;
    while (at + 3 <= input.size()) {
        const uchar kindByte = uchar(input[at]);
        const qint64 afterBytes = qint64(uchar(input[at + 1])) | (qint64(uchar(input[at + 2])) << 8);
        // A write's bytes run to the next 0xFF byte (or the end).
        qsizetype end = input.indexOf(char(0xFF), at + 3);
        if (end < 0) end = input.size();
        const QByteArray bytes = input.mid(at + 3, end - at - 3);
        at = end + 1;

        std::optional<AtomicFileWriter::InjectedFailure> failure;
        switch (kindByte % 4) {
        case 1: failure = AtomicFileWriter::InjectedFailure{Kind::shortWrite, afterBytes}; break;
        case 2: failure = AtomicFileWriter::InjectedFailure{Kind::fileTooLarge, afterBytes}; break;
        case 3: failure = AtomicFileWriter::InjectedFailure{Kind::noSpaceAtFlush, 0}; break;
        default: break;
        }
        const bool copying = kindByte & 0x10;
        if (copying) {
            QString error;
            FUZZ_CHECK(AtomicFileWriter::write(source, bytes, &error));
        }
        const bool strikes = failure && (failure->kind == Kind::noSpaceAtFlush || failure->afterBytes < bytes.size());
        AtomicFileWriter::setInjectedFailure(failure);
        QString error;
        const bool written = copying ? AtomicFileWriter::copy(source, path, &error) : AtomicFileWriter::write(path, bytes, &error);
        AtomicFileWriter::setInjectedFailure(std::nullopt);

        FUZZ_CHECK(written == !strikes);
        FUZZ_CHECK(written || !error.isEmpty());
        if (written) expected = bytes;
        QFile file(path);
        if (expected) {
            FUZZ_CHECK(file.open(QIODevice::ReadOnly));
            FUZZ_CHECK(file.readAll() == *expected);
        } else {
            FUZZ_CHECK(!file.exists());
        }
        const QStringList left = QDir(folder).entryList({QStringLiteral("*.saving-*")}, QDir::Files | QDir::Hidden | QDir::System);
        FUZZ_CHECK(left.isEmpty());
    }
    QDir(folder).removeRecursively();
    return 0;
}
