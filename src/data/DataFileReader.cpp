// The data layer's reads go through the platform's capped read with the data files' own cap.
#include "data/DataFileReader.h"

DataFileReader::Result DataFileReader::read(const std::string& name, std::string& text)
{
    return platform::FileUtils::getInstance().readFileCapped(name, kMaxFileBytes, text);
}

std::string DataFileReader::describe(Result result)
{
    switch (result) {
    case Result::read: return "it was read";
    case Result::missing: return "the file is missing";
    case Result::tooLarge: return "it is larger than " + std::to_string(kMaxFileBytes / 1024) + " KB";
    case Result::unreadable: break;
    }
    return "it cannot be read";
}
