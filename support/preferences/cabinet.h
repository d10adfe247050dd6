#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/api/cabinets.h"
#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/text/text.h"

namespace quelvix {

class CHXCabRef;

// The key of a cabinet's entry: a string, which may be null, or a number in its decimal form.
class CabKey {
 public:
  CabKey(const char* name) : name_(name) {}
  CabKey(int32_t number) : digits_(std::to_string(number)) {}

  const char* get() const { return digits_.empty() ? name_ : digits_.c_str(); }

 private:
  const char* name_ = nullptr;
  std::string digits_;
};

// Owns a host cabinet, or holds none. Getters answer their default without a cabinet or a key;
// setters ignore a null key and make a cabinet when there is none. `set` copies, `put` adopts,
// `detach` removes a value and hands it over, and what else is answered is borrowed.
class CHXCab {
 public:
  static constexpr char fNameLeft[] = "left";
  static constexpr char fNameTop[] = "top";
  static constexpr char fNameRight[] = "right";
  static constexpr char fNameBottom[] = "bottom";
  // A list has its entries under the keys 0, 1, 2 and so on. No more than these are read.
  static constexpr int32_t kMaxListEntries = 199;

  CHXCab();
  explicit CHXCab(HXCab cab);  // A copy. Null gives no cabinet.
  static CHXCab Adopt(HXCab cab);

  CHXCab(const CHXCab& other);
  CHXCab(CHXCab&& other) noexcept;
  CHXCab& operator=(const CHXCab& other);
  CHXCab& operator=(CHXCab&& other) noexcept;
  ~CHXCab();

  HXCab get() const { return cab_; }
  [[nodiscard]] HXCab detach();
  bool operator==(HXCab other) const;

  void set(HXCab cab);
  void put(HXCab cab);
  void destroy();
  void ensure();
  // Removes every entry. With `create` there is a cabinet afterwards.
  void clear(bool create);

  int32_t numEntries() const;
  bool known(const CabKey& key) const;
  HXCabType getType(const CabKey& key) const;
  const char* getNthEntry(int32_t index, HXCabType* type = nullptr) const;
  void remove(const CabKey& key);

  bool getBool(const CabKey& key, bool fallback) const;
  void setBool(const CabKey& key, bool value);
  int32_t getInt32(const CabKey& key, int32_t fallback) const;
  void setInt32(const CabKey& key, int32_t value);
  uint32_t getUns32(const CabKey& key, uint32_t fallback) const;
  void setUns32(const CabKey& key, uint32_t value);
  double getDouble(const CabKey& key, double fallback) const;
  void setDouble(const CabKey& key, double value);
  HXAtom getAtom(const CabKey& key, HXAtom fallback) const;
  void setAtom(const CabKey& key, HXAtom value);

  const char* getString(const CabKey& key) const;
  void setString(const CabKey& key, const char* value);
  void putString(const CabKey& key, HostBlock<char> value);
  std::span<const uint8_t> getBinData(const CabKey& key) const;
  void setBinData(const CabKey& key, std::span<const uint8_t> bytes);

  // Storing an empty text, or no path, removes the key.
  HXText getText(const CabKey& key) const;
  CHXTextRef getTextRef(const CabKey& key) const { return CHXTextRef(getText(key)); }
  CHXText detachText(const CabKey& key);
  void setText(const CabKey& key, HXText text);
  void putText(const CabKey& key, HXText text);
  // Reads a string or a text as a device-independent path too.
  void getPath(const CabKey& key, CHXPathName& path, bool mustExist) const;
  void setPath(const CabKey& key, const CHXPathName& path);
  void putPath(const CabKey& key, CHXPathName& path);

  CHXCabRef getCabRef(const CabKey& key) const;
  CHXCabRef getCab(const CabKey& key) const;
  void detachCab(const CabKey& key, CHXCab& target);
  void putCab(const CabKey& key, HXCab cab);

  // A side that is 0 has no entry.
  void getRect(HXRect* rect) const;
  void setRect(const HXRect* rect);

  // Reading stops at the first missing key, and answers the count.
  int32_t getTextList(miVector<CHXText>& texts) const;
  void setTextList(std::span<const CHXText> texts);
  void setTextList(const CHXText& text) { setTextList({&text, 1}); }
  int32_t getPathList(miVector<CHXPathName>& paths) const;
  void setPathList(std::span<const CHXPathName> paths);
  void setPathList(const CHXPathName& path) { setPathList({&path, 1}); }

  // Any string as a key of hexadecimal digits, and back.
  static void keyEncode(std::string& key, const char* text);
  static void keyDecode(std::string& text, const char* key);

 protected:
  enum class Ownership : bool { kBorrowed, kOwned };
  CHXCab(HXCab cab, Ownership ownership) : cab_(cab), ownership_(ownership) {}

 private:
  bool canRead(const CabKey& key) const { return cab_ && key.get(); }
  bool prepareToWrite(const CabKey& key);

  HXCab cab_ = nullptr;
  Ownership ownership_ = Ownership::kOwned;
};

// Borrows a cabinet. Copying or moving it into a CHXCab copies the cabinet.
class CHXCabRef : public CHXCab {
 public:
  explicit CHXCabRef(HXCab cab = nullptr) : CHXCab(cab, Ownership::kBorrowed) {}
};

}  // namespace quelvix
