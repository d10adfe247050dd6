// plenavo embed

#include "host/api/search.h"
#include "host/cli/commands.h"
#include "host/cli/diagnosis.h"
#include "host/core/atoms.h"
#include "host/core/idle.h"
#include "host/pdf/document/security.h"

namespace plenavo {
namespace {

bool IsRestricted(PDDoc doc) {
  uint32_t security = 0;
  host::SecurityState(doc, &security);
  if (security & kSecurityOwner) return false;
  const auto may = [doc](PDOperation operation) {
    return host::CheckPermission(doc, kPermissionOnDocument, operation, nullptr) == 0;
  };
  return host::SecurityHandler(doc) != Intern("Standard") ||
         !(may(kOperationAll) || (may(kOperationModify) && may(kOperationSave)));
}

constexpr char kDamaged[] = "the file is damaged";

// Damage may show at any time while the document is read; a damaged file could only be written
// anew, without what another program appended to it and the signatures over that.
bool IsDamaged(PDDoc doc) { return host::DocumentFlags(doc) & kDocWasRepaired; }

// The same documents that the plug-in's dialog turns away.
const char* Refusal(const Path& path, PDDoc doc) {
  if (!HasExtension(path, ".pdf")) return "its name does not end in .pdf";
  if (IsDamaged(doc)) return kDamaged;
  if (host::HoldsFormData(doc)) return "the document contains forms data";
  if (IsCertified(doc)) return "the document is certified";
  if (IsRestricted(doc)) return "the document has restricted security permissions";
  if (host::CheckFileAccess(host::FileOfDocument(doc), kFileRead | kFileWrite) != 0) {
    return "the file or its folder is read-only";
  }
  return nullptr;
}

struct Job {
  Session& session;
  const std::string& name;
  bool isOver = false;
  bool hasFailed = false;
};

HXBool Report(float percent, SearchEIStatus status, void* data) {
  Job& job = *static_cast<Job*>(data);
  job.hasFailed = status == kEmbeddingFailed;
  job.isOver = job.hasFailed || percent >= 100;
  job.session.Console().ShowProgress(job.name + ": " + std::to_string(static_cast<int>(percent)) +
                                     " %");
  return !job.session.IsCancelled();
}

struct Failure {
  std::string reason;
  bool mayHaveBeenTold = false;  // In an alert of the plug-in's.
};

// Answers why it failed, when it did.
std::optional<Failure> Embed(Session& session, const std::string& name, Path& path) {
  const HeldDocument doc = OpenDocument(path);
  if (const char* refusal = Refusal(path, doc.get())) return Failure{refusal};
  Job job{session, name};
  ForgetLastError();
  if (search::EmbedIndex(doc.get(), Report, &job)) {
    // The job cleans up after an error in its next steps.
    while (Try([&] { IdleUntil([&] { return job.isOver; }); })) {
    }
    if (job.isOver && !job.hasFailed) return std::nullopt;
  }
  // Neither the job nor the host writes anew a file whose damage showed late.
  if (IsDamaged(doc.get())) return Failure{kDamaged};
  if (!LastErrorReason().empty()) return Failure{LastErrorReason(), true};
  // The plug-in tells of a full disk, but not which.
  if (auto folderFault = TemporaryFolderFault()) return Failure{std::move(*folderFault)};
  return Failure{"the index could not be built", true};
}

}  // namespace

ExitStatus RunEmbed(const std::vector<std::string>& files) {
  Session session;
  if (!session.Start()) return session.Finish(kExitTrouble);
  for (const std::string& name : files) {
    if (session.IsCancelled()) break;
    const std::unique_ptr<Path> path = MakeLocalPath(name);
    session.SetSubject(name, path->Text());
    const int problemsBefore = session.CountProblems();
    std::optional<Failure> failure;
    if (const auto error = Try([&] { failure = Embed(session, name, *path); })) {
      failure = Failure{error->what(), true};
    }
    if (failure && !(failure->mayHaveBeenTold && session.CountProblems() > problemsBefore)) {
      session.Problem(name, "cannot embed an index: " + failure->reason);
    }
  }
  return session.Finish(kExitSuccess);
}

}  // namespace plenavo
