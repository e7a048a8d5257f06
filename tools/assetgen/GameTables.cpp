// Reading the data files with the game's own parser.
#include "GameTables.h"

#include <fstream>
#include <iterator>

namespace assetgen {

bool loadGameTables(const std::string& dataFolder, GameTables& tables, std::string& error)
{
    const std::string path = dataFolder + "/turretcoin.txt";
    // Binary mode hands the parser the bytes as stored, without newline translation on any
    // platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    // The parser's reason is kept in `why` so that the path can be put in front of it.
    if (!DataFileParser::parseTurretIntTable(text, tables.prices, why)) {
        error = "'" + path + "': " + why;
        return false;
    }
    return true;
}

}  // namespace assetgen
