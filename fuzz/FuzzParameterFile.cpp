// Any bytes as a ".par": four fields or a message; a profile applied from them writes back to
// fields that apply the same.
#include "FuzzCheck.h"

#include "foodbase/Cp1252.h"
#include "foodbase/RecordLine.h"
#include "indices/ParameterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ParameterFile::ReadResult file = ParameterFile::parse(fuzzBytes(data, size));
    if (!file.error.isEmpty())
        return 0;
    FUZZ_CHECK(file.fields.size() <= 4);
    BodyProfile profile;
    if (!ParameterFile::apply(file.fields, profile).isEmpty())
        return 0;
    const QStringList written = {profile.height, profile.weight, profile.age, QString::number(profile.sexCode())};
    const ParameterFile::ReadResult again = ParameterFile::parse(Cp1252::encode(RecordLine::write(written)));
    FUZZ_CHECK(again.error.isEmpty());
    FUZZ_CHECK(again.fields == written);
    BodyProfile applied;
    FUZZ_CHECK(ParameterFile::apply(again.fields, applied).isEmpty());
    FUZZ_CHECK(applied.height == profile.height && applied.weight == profile.weight && applied.age == profile.age &&
               applied.sex == profile.sex);
    return 0;
}
