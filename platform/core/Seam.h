#pragma once
// One seam: the plain stand-in that answers until something is installed,
// and the implementation in force. Every seam of the program is held by one
// of these, so that all follow the same rules (model/Seams.h tells them):
//
// - reading it never gives null: the stand-in answers whenever nothing else
//   is installed;
// - installing returns what was installed before (nullptr when that was the
//   stand-in), so installing what it returned puts back exactly what was
//   there; installing nullptr puts the stand-in back;
// - installing does nothing else.
//
// `T` is an interface (the stand-in is an object of a class that
// implements it) or a function type (the stand-in is a function):
//
//   Seam<Screen> seam{silentScreen};            // seam.get().message(...)
//   Seam<int(int)> renumbering{RenumberInOrder};  // seam.get()(phase)
//
// A holder defined at namespace scope is constant-initialised, so it can be
// read from any static initialiser.

namespace zel {

template <typename T>
class Seam {
 public:
  using Type = T;

  constexpr explicit Seam(T& standIn) : standIn_(&standIn), current_(&standIn) {}
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  // The implementation in force.
  T& get() const { return *current_; }
  // The plain stand-in.
  T& standIn() const { return *standIn_; }
  bool standInInForce() const { return current_ == standIn_; }

  // Installs `next` (not owned; nullptr for the stand-in) and returns the
  // implementation installed before it (nullptr for the stand-in).
  T* set(T* next) {
    T* previous = standInInForce() ? nullptr : current_;
    current_ = next != nullptr ? next : standIn_;
    return previous;
  }

 private:
  T* standIn_;
  T* current_;
};

}  // namespace zel
