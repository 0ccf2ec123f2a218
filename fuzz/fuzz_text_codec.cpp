// Content text: every byte decodes and encodes back to itself, and the line
// splitter loses nothing but the line ends.
#include "fuzz_check.h"
#include "kerbo_core.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = decode_cp1252(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(encode_cp1252(text) == bytes);

    const QList<QByteArray> lines = split_byte_lines(bytes);
    qsizetype kept = 0;
    for (const QByteArray& line : lines) {
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
        kept += line.size();
    }
    qsizetype ends = 0;
    for (char c : bytes)
        ends += (c == '\r' || c == '\n') ? 1 : 0;
    FUZZ_CHECK(kept + ends == bytes.size());
    const QStringList text_lines = split_text_lines(bytes);
    FUZZ_CHECK(text_lines.size() == lines.size());
    return 0;
}
