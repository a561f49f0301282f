#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game::Restwire {

class Arg;

// A reference to a file: its full path, name and length.
class FileInfo {
public:
    explicit FileInfo(std::filesystem::path path);
    const std::filesystem::path& FullName() const { return path_; }
    std::string Name() const;
    // Bytes; throws std::runtime_error naming the file when it does not exist.
    int64_t Length() const;
    bool Exists() const;

private:
    std::filesystem::path path_;
};

// The file part of a multipart request.
class MultipartBody {
public:
    static constexpr const char* FIELD_FILE = "file";
    static constexpr const char* MIME_TYPE_STREAM = "application/octet-stream";
    static constexpr int64_t DEFAULT_MAX_FILE_SIZE = 5242880;

    explicit MultipartBody(game::Restwire::FileInfo fileInfo);
    MultipartBody(game::Restwire::FileInfo fileInfo, std::string fileName, std::string field,
                  std::string mimetype);
    MultipartBody(std::string bytes, std::string fileName, std::string field, std::string mimetype);

    std::string Field;
    std::string Mimetype;
    std::string FileName;
    std::optional<game::Restwire::FileInfo> FileInfo;
    std::optional<std::string> rawData;

    // The raw bytes when present; else none without a file; else the whole file (a file over
    // DEFAULT_MAX_FILE_SIZE logs a warning and is still read). Throws std::runtime_error when the file
    // cannot be read.
    std::optional<std::string> GetBinaryData() const;

    // The part for a call's Part argument: a file reference makes a part, a part is used as it is, anything
    // else (none included) gives none.
    static std::optional<MultipartBody> Convert(const Arg& argument);
};

}  // namespace game::Restwire
