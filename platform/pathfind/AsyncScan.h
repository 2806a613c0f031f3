#pragma once

namespace platform {

// The progress of an asynchronous scan, as its requester sees it: done once its nodes are in
// place (applied between two frames), or once its PathFinder has gone without applying them.
class AsyncScan {
 public:
  bool done() const { return done_; }

 private:
  friend class PathFinder;
  bool done_ = false;
};

}  // namespace platform
