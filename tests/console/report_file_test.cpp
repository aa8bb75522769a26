/*
 * Checks what ReportFile leaves on disk and which ErrorCode each failure turns into. The first
 * tests use a real file system, so the kernel itself refuses the open or the write. The
 * parameterised ones put a faulty file system in its place and choose the errno. In both groups a
 * ReportFile is built on a file system, opened for append and then written, and a write without a
 * successful open has an error of its own.
 */
#include "console/report_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "support/faulty_file_system.h"
#include "support/temp_directory.h"

namespace console {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;

class ReportFileOperations : public testing::Test {
 protected:
  // The ReportFile objects that use this are locals of the test bodies, so they are gone before
  // the fixture destroys it.
  std::unique_ptr<FileSystem> posix_ = make_posix_file_system();
  test_support::TempDirectory directory_;
};

TEST_F(ReportFileOperations, AppendsBehindTheExistingBytes) {
  test_support::write_file("R.TXT", "kept");
  ReportFile file(*posix_);
  ASSERT_EQ(ErrorCode::none, file.open_append("R.TXT"));
  EXPECT_EQ(ErrorCode::none, file.write("ab", false, false));
  // Each write is in the file before it returns.
  EXPECT_EQ("keptab", read_file("R.TXT"));
  // The second argument adds a space and the third a CR LF. The file grows from "keptab" to
  // "keptabc \r\n", and the empty text below adds just another "\r\n".
  EXPECT_EQ(ErrorCode::none, file.write("c", true, true));
  EXPECT_EQ(ErrorCode::none, file.write("", false, true));
  file.close();
  EXPECT_EQ("keptabc \r\n\r\n", read_file("R.TXT"));
}

TEST_F(ReportFileOperations, CreatesAnAbsentFileEmpty) {
  ReportFile file(*posix_);
  ASSERT_EQ(ErrorCode::none, file.open_append("NEW.TXT"));
  file.close();
  ASSERT_TRUE(fs::exists("NEW.TXT"));
  EXPECT_EQ(0u, fs::file_size("NEW.TXT"));
}

TEST_F(ReportFileOperations, WritingWithNoOpenFileIsBadFileNumberAndClosingIsSilent) {
  ReportFile file(*posix_);
  file.close();
  EXPECT_EQ(ErrorCode::bad_file_name_or_number, file.write("x", false, true));
}

// Refusals this machine makes for real.
TEST_F(ReportFileOperations, RealRefusalsToOpenReadAsTheirErrors) {
  ReportFile file(*posix_);

  // A directory cannot be opened for writing (EISDIR), which has to read as permission denied.
  fs::create_directory("FOLDER.TXT");
  EXPECT_EQ(ErrorCode::permission_denied, file.open_append("FOLDER.TXT"));

  EXPECT_EQ(ErrorCode::path_not_found, file.open_append("no-such-folder/R.TXT"));

  // Nobody may create files at the top of sysfs, root included.
  EXPECT_EQ(ErrorCode::permission_denied, file.open_append("/sys/TORVEX318.TXT"));

  // The link names itself, so following it fails with ELOOP, which reads as file not found.
  fs::create_symlink("LOOP.TXT", "LOOP.TXT");
  EXPECT_EQ(ErrorCode::file_not_found, file.open_append("LOOP.TXT"));
  EXPECT_FALSE(file.is_open());
}

// The process still stands in the directory after its removal, so even a plain relative name has
// no folder to be created in.
TEST_F(ReportFileOperations, ARemovedCurrentDirectoryIsPathNotFound) {
  fs::create_directory("gone");
  fs::current_path("gone");
  fs::remove(fs::current_path());
  ReportFile file(*posix_);
  EXPECT_EQ(ErrorCode::path_not_found, file.open_append("R.TXT"));
}

// Opening /dev/full succeeds and every write to it fails with ENOSPC, so the error has to come
// from write, not from open_append.
TEST_F(ReportFileOperations, AFullDeviceIsAPathFileAccessError) {
  fs::create_symlink("/dev/full", "FULL.TXT");
  ReportFile file(*posix_);
  ASSERT_EQ(ErrorCode::none, file.open_append("FULL.TXT"));
  EXPECT_EQ(ErrorCode::path_file_access_error, file.write("x", false, true));
}

TEST_F(ReportFileOperations, APipeThatLostItsReaderIsAnErrorAndNoSignal) {
  ASSERT_EQ(0, ::mkfifo("PIPE.TXT", 0600));
  // The reader must exist before the append opens, because opening a pipe for writing alone waits
  // for one. O_NONBLOCK lets this open return although there is no writer yet.
  const int reader = ::open("PIPE.TXT", O_RDONLY | O_NONBLOCK);
  ReportFile file(*posix_);
  ASSERT_EQ(ErrorCode::none, file.open_append("PIPE.TXT"));
  ::close(reader);
  // Writing to a pipe without a reader raises SIGPIPE, whose default action would kill the test
  // program. Getting a result back at all is half of the check.
  EXPECT_EQ(ErrorCode::path_file_access_error, file.write("x", false, true));
}

// Root may write any file, so as root the open is tried by a child process
// that has given up its privileges.
TEST_F(ReportFileOperations, AReadOnlyFileForAnUnprivilegedUserIsPermissionDenied) {
  test_support::write_file("RO.TXT", "kept");
  fs::permissions("RO.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The unprivileged child must be able to pass through the directory. Otherwise the refusal would
  // come from the folder and say nothing about the file's mode.
  fs::permissions(directory_.path(), fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first: once setuid has given up root, setgid would be refused. Status 1 marks
    // a failed drop.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(1);
    auto file_system = make_posix_file_system();
    ReportFile file(*file_system);
    ::_exit(static_cast<int>(file.open_append("RO.TXT")));
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  // WEXITSTATUS means something only after a normal exit, and it carries just the low 8 bits of
  // the code.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(static_cast<int>(ErrorCode::permission_denied), WEXITSTATUS(status));
  EXPECT_EQ("kept", read_file("RO.TXT"));
}

// Refusals made through the seam, read as the same errors.
struct FaultCase {
  test_support::Faults faults;
  ErrorCode open_result;
  // The write is tried even after a refused open, so those rows expect bad_file_name_or_number
  // here.
  ErrorCode write_result;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << "open errno " << c.faults.open_errno << ", write errno " << c.faults.write_errno;
}

class InjectedFault : public ReportFileOperations, public testing::WithParamInterface<FaultCase> {};

TEST_P(InjectedFault, ReadsAsItsRunTimeError) {
  auto faulty = test_support::make_faulty_file_system(GetParam().faults);
  ReportFile file(*faulty);
  EXPECT_EQ(GetParam().open_result, file.open_append("R.TXT"));
  EXPECT_EQ(GetParam().write_result, file.write("label", true, true));
}

INSTANTIATE_TEST_SUITE_P(
    Errno, InjectedFault,
    testing::Values(
        FaultCase{{ENODEV}, ErrorCode::device_unavailable, ErrorCode::bad_file_name_or_number},
        FaultCase{{ENXIO}, ErrorCode::device_unavailable, ErrorCode::bad_file_name_or_number},
        FaultCase{{EROFS}, ErrorCode::permission_denied, ErrorCode::bad_file_name_or_number},
        FaultCase{{EMFILE}, ErrorCode::file_not_found, ErrorCode::bad_file_name_or_number},
        FaultCase{{0, EACCES}, ErrorCode::none, ErrorCode::permission_denied},
        FaultCase{{0, EIO}, ErrorCode::none, ErrorCode::path_file_access_error},
        // A write that stops short and then fails leaves what it wrote.
        FaultCase{{0, ENOSPC, 3}, ErrorCode::none, ErrorCode::path_file_access_error}));

// The text with its space and line end would be 8 bytes. Three get through before ENOSPC, and the
// file keeps "lab" although write reports an error.
TEST_F(ReportFileOperations, AShortWriteThatStopsLeavesItsBytes) {
  auto faulty = test_support::make_faulty_file_system({0, ENOSPC, 3});
  ReportFile file(*faulty);
  ASSERT_EQ(ErrorCode::none, file.open_append("R.TXT"));
  EXPECT_EQ(ErrorCode::path_file_access_error, file.write("label", true, true));
  EXPECT_EQ("lab", read_file("R.TXT"));
}

}  // namespace
}  // namespace console
