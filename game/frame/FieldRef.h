// FieldRef: names a screen's sprite field in a table row — a plain member, or one element of
// an array member — so rows can be written before the screen exists and resolved against it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "engine/scene/Sprite.h"

template <class Screen, class NodeT = engine::Sprite>
class FieldRef {
 public:
  FieldRef() = default;
  // NOLINTNEXTLINE: implicit, so a row reads `.field = &Spa::character`.
  FieldRef(NodeT* Screen::*field) : index_(-1), get_([field](Screen& s) -> NodeT*& { return s.*field; }) {}
  // `.field = {&Spa::pimples, 3}` for a std::array member.
  template <std::size_t N>
  FieldRef(std::array<NodeT*, N> Screen::*array, std::size_t index)
      : index_(static_cast<int>(index)), get_([array, index](Screen& s) -> NodeT*& { return (s.*array).at(index); }) {}

  explicit operator bool() const { return static_cast<bool>(get_); }
  // The field itself, to be written by the loop that creates the sprite.
  NodeT*& in(Screen& screen) const { return get_(screen); }
  NodeT* of(Screen& screen) const { return get_ ? get_(screen) : nullptr; }
  // -1 for a plain field, else the element's index.
  int index() const { return index_; }

 private:
  int index_ = -1;
  std::function<NodeT*&(Screen&)> get_;
};
