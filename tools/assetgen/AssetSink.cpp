// Writing the generated files and collecting the manifest.
#include "AssetSink.h"

#include "PngWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {

// The trailing slash is kept, so a file name can be appended directly: "turret/gourd.plist" gives
// "turret/", and a name without a slash gives "".
std::string folderOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// `name` (from the asset root) as seen from `folder` ("a/b/" or "").
std::string relativeTo(const std::string& folder, const std::string& name)
{
    // `common` moves only past a slash, so folders that merely begin with the same letters don't
    // count as shared. For folder "a/b/" and name "a/c.png" it stops at 2; the one slash left in
    // the folder adds "../", and the result is "../c.png".
    std::size_t common = 0;
    for (std::size_t i = 0; i < folder.size() && i < name.size() && folder[i] == name[i]; ++i) {
        if (folder[i] == '/') common = i + 1;
    }
    std::string up;
    for (std::size_t i = common; i < folder.size(); ++i) {
        if (folder[i] == '/') up += "../";
    }
    return up + name.substr(common);
}

}  // namespace

AssetSink::AssetSink(std::string root, const platform::TextureKey& key, bool keepForSheets)
    : root_(std::move(root)), key_(key), keepForSheets_(keepForSheets)
{
}

// Does its file work without the lock, so that workers can write in parallel, and takes the lock
// only to update the counters. Two threads must not write the same name at once, since they would
// share one temporary file.
void AssetSink::writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    if (root_.empty()) return;  // drawing for contact sheets only
    namespace fs = std::filesystem;
    const fs::path path = fs::path(root_) / name;
    std::error_code error;
    // The error isn't checked here: if the folder is missing, opening the temporary file fails and
    // that is reported below.
    fs::create_directories(path.parent_path(), error);
    {
        // Leaving identical files untouched keeps their times, so nothing downstream rebuilds.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) {
                std::lock_guard<std::mutex> lock(mutex_);
                ++unchanged_;
                return;
            }
        }
    }
    // The bytes go to a neighbouring file that is renamed once complete, so an interrupted write
    // leaves the previous file in place instead of half a new one.
    const fs::path temporary = path.string() + ".part";
    bool good = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test brings out errors that buffering would hide, such as a full
        // disk. A stream that failed to open also ends up false here.
        good = static_cast<bool>(out.flush());
    }
    if (good) {
        fs::rename(temporary, path, error);
        good = !error;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!good) {
        std::fprintf(stderr, "assetgen: cannot write '%s'\n", path.string().c_str());
        failed_ = true;
        return;
    }
    ++written_;
}

void AssetSink::addLine(std::string line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(std::move(line));
}

// The manifest line is added even if the write failed; ok() is what tells the caller about that.
// The kept copy is the plain picture, whether or not the file is enciphered.
void AssetSink::writeImage(const std::string& name, const Image& image, bool encipher)
{
    std::vector<std::uint8_t> png = encodePng(image);
    if (encipher) png = platform::encipherTexture(png, key_);
    writeBytes(name, png);
    if (keepForSheets_) {
        std::lock_guard<std::mutex> lock(mutex_);
        keptImages_[name] = image;
    }
    addLine("image " + name + " " + std::to_string(image.width) + " " + std::to_string(image.height) +
            (encipher ? " enciphered" : " plain"));
}

// A strip gets two manifest lines, "image" from writeImage and "strip" with its frame layout, and
// is never enciphered.
void AssetSink::writeStrip(const std::string& name, const Image& image, int frameWidth, int frameHeight, int count)
{
    writeImage(name, image, false);
    addLine("strip " + name + " " + std::to_string(frameWidth) + " " + std::to_string(frameHeight) + " " +
            std::to_string(count));
    if (keepForSheets_) {
        std::lock_guard<std::mutex> lock(mutex_);
        sheetItems_.push_back(SheetItem{name, std::make_shared<const Image>(image), {}, frameWidth, frameHeight, count});
    }
}

// Packing must come first, because the texture's size decides whether it is enciphered. 256 x 256
// is 65536 pixels and just reaches the limit; 128 x 256 is 32768 and stays plain.
void AssetSink::writeAtlas(const std::string& plistName, Atlas& atlas)
{
    atlas.pack();
    const std::string textureName = folderOf(plistName) + atlas.textureFileName();
    const bool encipher = static_cast<long>(atlas.texture().width) * atlas.texture().height >= kEncipherFromPixels;
    writeImage(textureName, atlas.texture(), encipher);
    writePlist(plistName, atlas, textureName, keepForSheets_ ? std::make_shared<const Image>(atlas.texture()) : nullptr);
}

// Serves both single atlases and shared pages, and needs frames that are already placed.
// `textureName` counts from the asset root and goes into the manifest, while the plist text
// carries the atlas's own texture file name.
void AssetSink::writePlist(const std::string& plistName, const Atlas& atlas, const std::string& textureName,
                           const std::shared_ptr<const Image>& texture)
{
    const std::string text = atlas.plist();
    writeBytes(plistName, std::vector<std::uint8_t>(text.begin(), text.end()));
    addLine("atlas " + plistName + " " + textureName);
    // After packing, frames() includes the aliases, so an alias gets its own manifest line.
    for (const AtlasFrame& f : atlas.frames()) {
        addLine("frame " + plistName + " " + f.name + " " + std::to_string(f.sourceWidth) + " " +
                std::to_string(f.sourceHeight));
    }
    if (keepForSheets_) {
        std::lock_guard<std::mutex> lock(mutex_);
        sheetItems_.push_back(SheetItem{plistName, texture, atlas.frames(), 0, 0, 0});
    }
}

// The nested maps order atlases by plist name, so the pages don't depend on which worker finishes
// first. Adding the same plist name again replaces the earlier atlas.
void AssetSink::addToPages(const std::string& pageStem, const std::string& plistName, Atlas atlas)
{
    std::lock_guard<std::mutex> lock(mutex_);
    paged_[pageStem].insert_or_assign(plistName, std::move(atlas));
}

void AssetSink::writePages()
{
    std::map<std::string, std::map<std::string, Atlas>> groups;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the groups out lets the lock go before writeImage and addLine lock the same
        // non-recursive mutex. It also leaves nothing behind for a second call to write again.
        groups.swap(paged_);
    }
    for (auto& [stem, atlases] : groups) {
        // Atlases fill a page in the order of their names until the next would make it taller
        // than kPageMaxHeight.
        std::vector<std::vector<std::pair<std::string, Atlas*>>> pages(1);
        for (auto& [plistName, atlas] : atlases) {
            // The newcomer stands first here but last on the real page. That doesn't change the
            // height, which depends only on the sizes of the distinct pictures.
            std::vector<Atlas*> trial{&atlas};
            for (auto& [name, onPage] : pages.back()) trial.push_back(onPage);
            // An empty page accepts any atlas, so one that is too tall by itself still gets a
            // page, and no page is left empty.
            if (!pages.back().empty() && Atlas::pageHeightFor(trial, kPageWidth) > kPageMaxHeight) pages.emplace_back();
            // The pointer refers to a node of `groups`, which stays put and outlives the pages.
            pages.back().emplace_back(plistName, &atlas);
        }
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const std::string pageName = stem + std::to_string(index + 1) + ".png";
            std::vector<Atlas*> onPage;
            for (auto& entry : pages[index]) onPage.push_back(entry.second);
            const auto page = std::make_shared<const Image>(Atlas::packTogether(onPage, pageName, kPageWidth));
            writeImage(pageName, *page, static_cast<long>(page->width) * page->height >= kEncipherFromPixels);
            for (auto& [plistName, atlas] : pages[index]) {
                // packTogether has set the page's name from the asset root, so it must be replaced
                // before writePlist builds the text. For "turret/gourd.plist" on
                // "turret/page1.png" it becomes "page1.png".
                atlas->setTextureFileName(relativeTo(folderOf(plistName), pageName));
                writePlist(plistName, *atlas, pageName, page);
            }
        }
    }
}

std::optional<Image> AssetSink::keptImage(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = keptImages_.find(name);
    if (found == keptImages_.end()) return std::nullopt;
    return found->second;
}

// Undoes the trimming: the kept part is cut from the texture and put back at its trim position in
// a picture of the source size. Strips have no frames, so they never match, and a sink that keeps
// nothing returns nullopt.
std::optional<Image> AssetSink::keptFrame(const std::string& plistName, const std::string& frameName) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const SheetItem& item : sheetItems_) {
        if (item.name != plistName) continue;
        for (const AtlasFrame& f : item.frames) {
            if (f.name != frameName) continue;
            Image picture(f.sourceWidth, f.sourceHeight);
            blit(picture, crop(*item.image, f.x, f.y, f.width, f.height), f.trimX, f.trimY);
            return picture;
        }
    }
    return std::nullopt;
}

void AssetSink::reportError(const std::string& message)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    failed_ = true;
}

void AssetSink::writeSound(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    writeBytes(name, bytes);
    addLine("sound " + name);
}

void AssetSink::writeText(const std::string& name, const std::string& text)
{
    writeBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    addLine("file " + name);
}

// Workers add lines in whatever order they finish, so sorting is what makes the text the same from
// run to run. Call it after writePages, or the paged atlases are missing.
std::string AssetSink::manifest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> sorted = lines_;
    std::sort(sorted.begin(), sorted.end());
    std::string text =
        "# Every generated asset the game can ask for, one a line:\n"
        "#   image NAME WIDTH HEIGHT plain|enciphered\n"
        "#   strip NAME FRAME_WIDTH FRAME_HEIGHT FRAME_COUNT\n"
        "#   atlas PLIST TEXTURE\n"
        "#   frame PLIST FRAME_NAME SOURCE_WIDTH SOURCE_HEIGHT\n"
        "#   sound NAME\n"
        "#   file NAME\n";
    for (const std::string& line : sorted) text += line + "\n";
    return text;
}

bool AssetSink::ok() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !failed_;
}

// Returns a copy sorted by name for a steady order; the images themselves are shared, not
// duplicated.
std::vector<AssetSink::SheetItem> AssetSink::sheetItems() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<SheetItem> items = sheetItems_;
    std::sort(items.begin(), items.end(), [](const SheetItem& a, const SheetItem& b) { return a.name < b.name; });
    return items;
}

int AssetSink::filesWritten() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

int AssetSink::filesUnchanged() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return unchanged_;
}

}  // namespace assetgen
