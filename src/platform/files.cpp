/*
 * Maps game paths onto the real file system, and reads, writes and deletes files through that
 * mapping. ResolvePath does the mapping, with FindNoCase supplying on-disk names from cached
 * folder listings. FindPictureFile keeps its answers in a second cache, which a folder change, a
 * write or a delete empties first. Writes and deletes run as small steps that a hook can make
 * fail, and errno carries the reason from a failed write step to the error text. The remaining
 * functions parse lines, numbers and little-endian integers already in memory. The caches and the
 * step counter are plain statics without a lock.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_map>

namespace vantor::platform {

namespace fs = std::filesystem;

namespace {
std::string g_folder = ".";

// Game path -> the real file, or "" when there is none.
std::unordered_map<std::string, std::string>& PictureLookups() {
    // Built on first use, so it is ready even for a call made while other statics are still being
    // initialised.
    static std::unordered_map<std::string, std::string> lookups;
    return lookups;
}
}  // namespace

void SetProgramFolder(const std::string& folder) {
    ForgetPictureLookups();
    g_folder = folder;
    // The size test leaves a lone "/" standing; stripping it would turn the root into an empty
    // path.
    while (g_folder.size() > 1 && (g_folder.back() == '/' || g_folder.back() == '\\')) {
        g_folder.pop_back();
    }
}

const std::string& ProgramFolder() {
    return g_folder;
}

// Nothing is put between the two parts, so tail has to bring its own leading separator.
std::string AppPath(const std::string& tail) {
    return g_folder + tail;
}

namespace {

// Names of one folder by their lower-case form; refreshed when the folder changes, so a
// picture folder of thousands of files is listed once, not on every redraw.
struct FolderListing {
    // The folder's modification time when it was listed. Adding, removing or renaming an entry
    // moves it; editing a file's contents does not.
    fs::file_time_type stamp;
    std::unordered_map<std::string, std::string> byLowerName;
};

std::string LowerName(const std::string& s) {
    std::string out = s;
    // The cast matters: tolower is undefined for a negative char, which bytes above 0x7F can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result points into the cache, so it holds until the same folder is listed again. A folder
// whose time cannot be read gives nullptr.
const std::string* FindNoCase(const fs::path& folder, const std::string& name) {
    static std::unordered_map<std::string, FolderListing> cache;
    std::error_code ec;
    const auto stamp = fs::last_write_time(folder, ec);
    if (ec) return nullptr;
    FolderListing& listing = cache[folder.string()];
    // A new cache entry is empty and so gets listed here; a folder that really is empty is listed
    // again on each call.
    if (listing.byLowerName.empty() || listing.stamp != stamp) {
        listing.byLowerName.clear();
        listing.stamp = stamp;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::string real = entry.path().filename().string();
            // std::move is just a cast here, so LowerName still sees the full name. When two names
            // differ in case alone, emplace keeps the one listed first.
            listing.byLowerName.emplace(LowerName(real), std::move(real));
        }
    }
    auto it = listing.byLowerName.find(LowerName(name));
    return it == listing.byLowerName.end() ? nullptr : &it->second;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
    std::string clean;
    clean.reserve(path.size());
    // Backslashes become slashes and doubled separators ("folder\" & "\name") collapse.
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !clean.empty() && clean.back() == '/') continue;
        clean += c;
    }
    std::error_code ec;
    // A path spelled exactly as on disk ends here, without a walk or a folder listing.
    if (fs::exists(clean, ec)) return clean;

    // Walk the components, matching each without regard to case where the exact one is absent.
    fs::path in(clean);
    fs::path out;
    bool first = true;
    for (const auto& part : in) {
        // The first part, the root or the first relative name, is taken as written; case matching
        // starts with the second.
        if (first) {
            out = part;
            first = false;
            continue;
        }
        fs::path candidate = out / part;
        if (fs::exists(candidate, ec)) {
            out = std::move(candidate);
            continue;
        }
        const std::string* real =
            fs::is_directory(out, ec) ? FindNoCase(out, part.string()) : nullptr;
        // With "Card_Pic" on disk, "/game/CARD_PIC/back.jpg" continues as "/game/Card_Pic". Once a
        // part has no match, out is no longer a directory, so the parts after it are appended as
        // written.
        out = real ? out / *real : std::move(candidate);
    }
    return out.string();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(path), ec);
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // something standing there.
    const fs::file_status status = fs::symlink_status(ResolvePath(path), ec);
    return !ec && fs::exists(status);
}

const std::string* FindPictureFile(const std::string& path) {
    auto& lookups = PictureLookups();
    auto it = lookups.find(path);
    if (it == lookups.end()) {
        std::string real = ResolvePath(path);
        std::error_code ec;
        // A miss is stored as an empty string, so a missing picture is searched for once and not
        // on each redraw.
        if (!fs::is_regular_file(real, ec)) real.clear();
        it = lookups.emplace(path, std::move(real)).first;
    }
    // The pointer survives later insertions, since an unordered_map does not move its elements,
    // but not ForgetPictureLookups.
    return it->second.empty() ? nullptr : &it->second;
}

namespace detail {
uint64_t g_pictureLookupsGeneration = 0;
}  // namespace detail

void ForgetPictureLookups() {
    PictureLookups().clear();
    ++detail::g_pictureLookupsGeneration;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const std::string real = ResolvePath(path);
    std::error_code ec;
    if (!fs::is_regular_file(real, ec)) return std::nullopt;
    std::ifstream in(real, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

namespace {

std::function<bool(int, WriteStep)>& WriteFaults() {
    static std::function<bool(int, WriteStep)> fail;
    return fail;
}
int g_writeSteps = 0;

// Counts a step; true when the seam fails it (errno is then EIO).
bool Faulted(WriteStep kind) {
    // Without a hook nothing is counted, so g_writeSteps stays at 0.
    if (!WriteFaults()) return false;
    if (!WriteFaults()(++g_writeSteps, kind)) return false;
    errno = EIO;
    return true;
}

// Each step as its system call, unless the seam fails it.
int OpenStep(const std::string& path) {
    return Faulted(WriteStep::Open) ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}
ssize_t WriteSome(int fd, const char* data, size_t size) {
    return Faulted(WriteStep::Write) ? -1 : ::write(fd, data, size);
}
int SyncStep(int fd, WriteStep kind) {
    return Faulted(kind) ? -1 : ::fsync(fd);
}
int CloseStep(int fd) {
    const bool fault = Faulted(WriteStep::Close);
    const int result = ::close(fd);
    // Set after the real close, which may itself have changed errno.
    if (fault) errno = EIO;
    return fault ? -1 : result;
}
int RenameStep(const std::string& from, const std::string& to) {
    return Faulted(WriteStep::Rename) ? -1 : std::rename(from.c_str(), to.c_str());
}

// Syncs the folder holding `file`, so that a rename into it lasts.
bool SyncFolderOf(const std::string& file) {
    fs::path folder = fs::path(file).parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = SyncStep(fd, WriteStep::SyncFolder) == 0;
    // The caller builds its message from errno, which the close below could overwrite.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return synced;
}

}  // namespace

void SetWriteFaults(std::function<bool(int step, WriteStep kind)> fail) {
    WriteFaults() = std::move(fail);
    g_writeSteps = 0;
}

int WriteStepsTaken() {
    return g_writeSteps;
}

// The order of steps carries the guarantee: the data is synced before the rename, so the target
// name never leads to unsynced contents, and until the rename the old file is untouched. The
// temporary file lies beside the target because a rename cannot cross file systems. If one write
// call takes all the data, the hook sees six steps, Open as 1 to SyncFolder as 6; empty data skips
// Write and makes five.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error,
                     bool* replaced) {
    ForgetPictureLookups();
    if (replaced) *replaced = false;
    const std::string target = ResolvePath(path);
    const std::string temp = target + ".tmp";
    // Used once the temporary file exists: it reports errno, removes that file and restores errno,
    // which unlink may change.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        const int savedErrno = errno;
        ::unlink(temp.c_str());
        errno = savedErrno;
        return false;
    };
    const int fd = OpenStep(temp);
    if (fd < 0) {
        if (error) *error = "cannot write " + target + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        // A write may take fewer bytes than asked: if 6 of 10 go through, the next call passes the
        // 4 from offset 6. An interrupted call is repeated.
        const ssize_t n = WriteSome(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int savedErrno = errno;
            ::close(fd);
            errno = savedErrno;
            return fail("cannot write " + target);
        }
        done += static_cast<size_t>(n);
    }
    // The descriptor is closed whether or not the sync went through.
    if (SyncStep(fd, WriteStep::Sync) != 0) {
        const int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        return fail("cannot write " + target);
    }
    if (CloseStep(fd) != 0) return fail("cannot write " + target);
    if (RenameStep(temp, target) != 0) return fail("cannot replace " + target);
    if (replaced) *replaced = true;
    // Returns directly instead of through fail, as the rename has already used up the temporary
    // file.
    if (!SyncFolderOf(target)) {
        if (error) *error = "cannot make the new " + target + " last: " + std::strerror(errno);
        return false;
    }
    return true;
}

bool DeleteFile(const std::string& path) {
    ForgetPictureLookups();
    if (Faulted(WriteStep::Delete)) return false;
    std::error_code ec;
    // False also when there was nothing to delete. fs::remove takes an empty folder as well as a
    // file.
    return fs::remove(ResolvePath(path), ec);
}

// "a\r\n\nb\n" gives "a", "" and "b": blank lines are kept, and the last line ending adds no extra
// one. Empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

bool TextReader::ReadLine(std::string& line) {
    if (AtEnd()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // After a last line without an ending this is one past the size, which is why AtEnd compares
    // with >=.
    pos_ = end + 1;
    return true;
}

// "12, -7\r\n" gives 12 and then -7. In "3,,4" the middle call gives nullopt. After "5," at a
// line's end, the next call skips the line break and reads the following line.
std::optional<long long> TextReader::ReadNumber() {
    // Skip leading blanks and empty lines, then take the field up to a comma or line end.
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\n')) {
        ++pos_;
    }
    if (AtEnd()) return std::nullopt;
    size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '\n' && text_[end] != '\r') {
        ++end;
    }
    std::string field = text_.substr(pos_, end - pos_);
    // The field and its delimiter are passed before the checks, so a bad field cannot hold the
    // reader in place.
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
    } else {
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    if (field.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (field[0] == '-' || field[0] == '+') {
        negative = field[0] == '-';
        i = 1;
    }
    if (i >= field.size()) return std::nullopt;
    long long value = 0;
    for (; i < field.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(field[i]))) return std::nullopt;
        value = value * 10 + (field[i] - '0');
        // Tested after each digit, so value stays far below the long long limit however long the
        // field is.
        if (value > 4000000000LL) return std::nullopt;
    }
    return negative ? -value : value;
}

// Too little data gives 0, just like a stored zero, so a caller that must tell them apart checks
// the size first. FE FF FF FF gives -2.
int32_t ReadInt32LE(std::string_view data, size_t offset) {
    if (offset + 4 > data.size()) return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[offset + i]);
    return static_cast<int32_t>(v);
}

void AppendInt32LE(std::string& out, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    // Lowest byte first: 258 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void AppendInt16LE(std::string& out, int16_t value) {
    uint16_t v = static_cast<uint16_t>(value);
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

int16_t ReadInt16LE(std::string_view data, size_t offset) {
    if (offset + 2 > data.size()) return 0;
    // Without the unsigned char casts a byte above 0x7F could be sign-extended and spoil the other
    // half.
    uint16_t v = static_cast<uint16_t>(static_cast<unsigned char>(data[offset]) |
                                       (static_cast<unsigned char>(data[offset + 1]) << 8));
    return static_cast<int16_t>(v);
}

}  // namespace vantor::platform
