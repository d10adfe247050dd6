// The loop of the dialogs. No host error may cross a frame of GTK, so a signal handler never calls
// a plug-in: it posts that work, and the loop does it when GTK has returned.

#pragma once

#include <functional>

namespace plenavo {

void Post(const void* owner, std::function<void()> work);
// Drops what an owner that goes away has posted.
void ForgetPosts(const void* owner);

// While one lives nothing is posted, so that only the user's changes are reported.
class Unnoticed {
 public:
  Unnoticed();
  ~Unnoticed();
  Unnoticed(const Unnoticed&) = delete;
  Unnoticed& operator=(const Unnoticed&) = delete;
};

// Lets GTK draw and take input. What that posts waits for the loop.
void LetToolkitWork();
// Does the posted work too.
void HandlePendingEvents();

// Both return early once the process has been told to stop. Only the first lets plug-ins work
// meanwhile: the second serves a plug-in that waits for the user's answer.
void RunUntil(const std::function<bool()>& done);
void WaitUntil(const std::function<bool()>& done);

void CallWhenIdle(std::function<void()> work);
void RunIdleCalls();

}  // namespace plenavo
