// Any names for the markers, among files of the user's: a marker's write leaves every file with
// content alone and the marker read back is the name written.
#include "FuzzCheck.h"

#include "FakeServices.h"
#include "foodbase/Cp1252.h"
#include "indices/MarkerFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    // One clock per input: it records every wait, and a clock kept across millions of inputs
    // grew past the fuzzer's allocation limit.
    FakeClock clock;
    QDir folder(dir.path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.path() + u'/' + name);

    // Names separated by NUL; a first byte of 1 gives the file content, making it the user's.
    const QList<QByteArray> names = fuzzBytes(data, std::min<size_t>(size, 512)).toByteArray().split('\0');
    QStringList userFiles;
    MarkerFiles markers(dir.path(), clock);
    for (const QByteArray& raw : names.mid(0, 6)) {
        const bool userFile = raw.startsWith('\1');
        const QString name = Cp1252::decode(userFile ? raw.mid(1) : raw);
        if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
            continue;
        if (userFile) {
            QFile file(dir.path() + u'/' + name);
            if (file.open(QIODevice::WriteOnly) && file.write("x") == 1)
                userFiles << name;
            continue;
        }
        const MarkerKind kind = MarkerKind(name.size() % 3);
        markers.write(kind, name);
        const QString extension = kind == MarkerKind::ParameterFile ? u".dem"_qs
                                  : kind == MarkerKind::EnergyList  ? u".dep"_qs
                                                                    : u".cho"_qs;
        // Every other marker of the kind is gone, so the one written is the one read.
        if (!name.contains(u'\\') && !userFiles.contains(name + extension) &&
            QFile::exists(dir.path() + u'/' + name + extension))
            FUZZ_CHECK(markers.first(kind) == name);
    }
    for (const QString& name : std::as_const(userFiles)) {
        QFile file(dir.path() + u'/' + name);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly) && file.readAll() == "x");
    }
    return 0;
}
