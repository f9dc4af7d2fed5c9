#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace brisolt {

class Node;

/// How everyone but its parent holds a node. Once the node is removed, or when there never was one, the handle tests
/// false and a call through it does nothing: it lands on a blank stand-in that lives for that one expression.
template <typename T = Node>
class Handle {
 public:
  class Access {
   public:
    explicit Access(T* node) : stand_in_(node ? nullptr : new T()), node_(node ? node : stand_in_.get()) {}
    T* operator->() const { return node_; }

   private:
    std::unique_ptr<T> stand_in_;
    T* node_;
  };

  Handle() = default;
  explicit Handle(T& node) : slot_(node.slot()) {}
  template <typename Derived>
  requires std::derived_from<Derived, T> Handle(Handle<Derived> other) : slot_(std::move(other.slot_)) {}

  explicit operator bool() const { return slot_ && *slot_; }
  Access operator->() const { return Access(get()); }

  /// Null after removal. Good until the end of the frame; never keep it.
  T* get() const { return slot_ ? static_cast<T*>(*slot_) : nullptr; }

  /// Empty when the node is of another kind.
  template <typename Other>
  Handle<Other> as() const {
    auto* node = dynamic_cast<Other*>(get());
    return node ? Handle<Other>(*node) : Handle<Other>();
  }

  template <typename Other>
  bool operator==(const Handle<Other>& other) const {
    return slot_ == other.slot_;
  }

 private:
  template <typename>
  friend class Handle;

  std::shared_ptr<Node*> slot_;
};

}  // namespace brisolt
