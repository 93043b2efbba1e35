// A stack of things made ahead of need: the last returned is the first handed out. It never shrinks.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

template <class T>
class ObjectPool {
 public:
  using Func = std::function<T()>;

  // Hands out nothing until a real pool is assigned to it.
  ObjectPool() = default;
  // Makes `firstCount` at once, and `growthCount` more whenever it runs empty.
  ObjectPool(int firstCount, int growthCount, Func create)
      : createCount(growthCount), createFunc(std::move(create)) {
    objects.reserve(firstCount);
    makeBatch(firstCount);
  }

  T Pop() {
    if (objects.empty()) makeBatch(createCount);
    if (objects.empty()) throw std::out_of_range("The pool is empty and cannot grow");
    T top = std::move(objects.back());
    objects.pop_back();
    return top;
  }

  // Return each object once, to the pool it came from: nothing checks.
  void Push(T object) { objects.push_back(std::move(object)); }

  int AllCount() const { return allCount; }
  // Handed out and not yet returned.
  int ActiveCount() const { return allCount - static_cast<int>(objects.size()); }

 private:
  void makeBatch(int count) {
    for (int i = 0; i < count; ++i, ++allCount) objects.push_back(createFunc());
  }

  int createCount = 0;
  Func createFunc;
  std::vector<T> objects;
  int allCount = 0;
};
