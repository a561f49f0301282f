/*
 * Describes the file part of an upload and loads its content on demand. The constructors fill
 * either the raw bytes or a file reference, and a referenced file is opened when GetBinaryData is
 * called, not before.
 */
#include "game/net/MultipartBody.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "game/net/Arg.h"

namespace game::Restwire {

// Made absolute at construction, so a later change of the working directory does not point the
// reference at another file.
FileInfo::FileInfo(std::filesystem::path path) : path_(std::filesystem::absolute(std::move(path))) {}

std::string FileInfo::Name() const {
    return path_.filename().string();
}

int64_t FileInfo::Length() const {
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    if (ec) throw std::runtime_error("Could not find file '" + path_.string() + "'.");
    return static_cast<int64_t>(size);
}

bool FileInfo::Exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

// Members are initialised in the order the header declares them, so FileName reads the name before
// FileInfo moves from the parameter; declaring FileInfo first would take the name from a
// moved-from path.
MultipartBody::MultipartBody(game::Restwire::FileInfo fileInfo)
    : Field(FIELD_FILE),
      Mimetype(MIME_TYPE_STREAM),
      FileName(fileInfo.Name()),
      FileInfo(std::move(fileInfo)) {}

MultipartBody::MultipartBody(game::Restwire::FileInfo fileInfo, std::string fileName, std::string field,
                             std::string mimetype)
    : Field(std::move(field)),
      Mimetype(std::move(mimetype)),
      FileName(std::move(fileName)),
      FileInfo(std::move(fileInfo)) {}

MultipartBody::MultipartBody(std::string bytes, std::string fileName, std::string field, std::string mimetype)
    : Field(std::move(field)),
      Mimetype(std::move(mimetype)),
      FileName(std::move(fileName)),
      rawData(std::move(bytes)) {}

std::optional<std::string> MultipartBody::GetBinaryData() const {
    if (rawData) return rawData;
    if (!FileInfo) return std::nullopt;
    // Strictly greater, so a file of exactly 5242880 bytes gives no warning. For a missing file
    // Length throws here, before the read is tried.
    if (FileInfo->Length() > DEFAULT_MAX_FILE_SIZE)
        engine::Log::Warning("File size is bigger than 5M, recommand to upload by chunks highly");
    auto bytes = engine::File::ReadText(FileInfo->FullName());
    if (!bytes) throw std::runtime_error("Could not read file '" + FileInfo->FullName().string() + "'.");
    return bytes;
}

std::optional<MultipartBody> MultipartBody::Convert(const Arg& argument) {
    if (auto* file = argument.AsFileInfo()) return MultipartBody(*file);
    if (auto* part = argument.AsMultipartBody()) return *part;
    return std::nullopt;
}

}  // namespace game::Restwire
