// A pointer to an object that is made when it is first used.
#ifndef PELUN_KITLAZY_H
#define PELUN_KITLAZY_H

#include <functional>

// Stands for a T*: the first use through ->, * or get() runs `make`, which makes the object
// and hands it over with fSet. There is no conversion to T*, so every place that may make
// the object says so with get(). A test in a condition says whether the object exists yet,
// without making it.
template <typename T> class kitLazy {
  public:
    explicit kitLazy(std::function<void()> make) : fMake(std::move(make)) {}
    kitLazy(const kitLazy&) = delete;
    kitLazy& operator=(const kitLazy&) = delete;

    T* get() const {
        if (!pObje) fMake();
        return pObje;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return pObje != nullptr; }
    void fSet(T* obje) { pObje = obje; }

  private:
    T* pObje = nullptr;
    std::function<void()> fMake;
};

#endif
