#pragma once

#include "save/SaveDisk.h"

// The save's file steps on the real file system, through the POSIX calls
// that can flush a file and a folder to the device.
class SystemSaveDisk : public SaveDisk {
public:
	std::string Create(const std::filesystem::path &path, int &handle) override;
	std::string Write(int handle, std::string_view bytes) override;
	std::string Sync(int handle) override;
	std::string Close(int handle) override;
	std::string Rename(const std::filesystem::path &from, const std::filesystem::path &to) override;
	std::string SyncFolder(const std::filesystem::path &folder) override;
	std::string Remove(const std::filesystem::path &path) override;
	std::optional<std::string> Read(const std::filesystem::path &path, std::string &reason) override;
	Kind KindOf(const std::filesystem::path &path) override;
	std::optional<std::filesystem::path> EndOfLinks(const std::filesystem::path &path) override;
};
