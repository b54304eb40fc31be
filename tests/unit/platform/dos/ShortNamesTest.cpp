/*
 * Checks the 8.3 aliases given to a folder's names. An alias depends on the other names present,
 * so each test builds a ShortNames from a full list and then looks names up, in most tests both
 * from host name to alias and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Cp437.h"
#include "dos/ShortNames.h"

namespace tarmelon::dos {
namespace {

TEST(ShortNames, WindowsStyleAliases) {
  const ShortNames names({"readme.txt", "Mis documentos", "Mis documentos viejos",
                          "archivo.largo.html", ".bashrc", "a b.c", "canción.txt", "naïve☃.txt",
                          "x+y=z", "MIS DO~1", "datos"});
  struct Case {
    const char* host;
    std::string alias;
  };
  // A name that already fits 8.3 is only raised to upper case. Others lose their blanks, get _ for
  // characters such as + and =, and take a ~N tail even when short: "a b.c" becomes AB~1.C.
  const Case cases[] = {
      {"readme.txt", "README.TXT"},
      {"Mis documentos", "MISDOC~1"},
      {"Mis documentos viejos", "MISDOC~2"},
      {"archivo.largo.html", "ARCHIV~1.HTM"},
      {".bashrc", "BASHRC~1"},
      {"a b.c", "AB~1.C"},
      {"canción.txt", std::string("CANCIóN.TXT"_cp)},  // fits 8.3 in code page 437
      {"naïve☃.txt", std::string("NAïVE_~1.TXT"_cp)},
      {"x+y=z", "X_Y_Z~1"},
      {"datos", "DATOS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names.AliasOf(c.host), c.alias) << c.host;
    EXPECT_EQ(names.NameOf(c.alias), c.host) << c.alias;
  }
  EXPECT_EQ(names.NameOf("misdoc~1"), "Mis documentos");  // any case
  EXPECT_EQ(names.NameOf("MISDOC~3"), "");
}

TEST(ShortNames, NamesDifferingOnlyInCaseGetDistinctAliases) {
  const ShortNames names({"readme.txt", "README.TXT", "ReadMe.txt"});
  EXPECT_EQ(names.AliasOf("README.TXT"), "README.TXT");  // first in byte order keeps it
  // Capitals sort before small letters in byte order, so ReadMe.txt comes ahead of readme.txt and
  // takes the lower number.
  EXPECT_EQ(names.AliasOf("ReadMe.txt"), "README~1.TXT");
  EXPECT_EQ(names.AliasOf("readme.txt"), "README~2.TXT");
}

TEST(ShortNames, ExistingShortNamesAreNeverHandedOutAgain) {
  const ShortNames names({"Mis documentos", "misdoc~1"});
  EXPECT_EQ(names.AliasOf("misdoc~1"), "MISDOC~1");
  // The literal short name keeps its alias although it is listed second, which pushes the
  // generated one on to ~2.
  EXPECT_EQ(names.AliasOf("Mis documentos"), "MISDOC~2");
}

TEST(ShortNames, ManySimilarNamesStayUniqueAndIndependentOfOrder) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 1200; ++i) hosts.push_back("informe anual " + std::to_string(i) + ".docx");
  hosts.push_back("inform~1");  // a literal short name in the way of the tenth alias range
  const ShortNames forward(hosts);
  std::reverse(hosts.begin(), hosts.end());
  const ShortNames backward(hosts);
  std::vector<std::string> aliases;
  for (const std::string& h : hosts) {
    const std::string a = forward.AliasOf(h);
    ASSERT_FALSE(a.empty()) << h;
    // The part before the dot must stay within eight characters, so the stem shrinks as the number
    // grows: INFORM~1, then INFOR~10.
    EXPECT_LE(a.find('.') == std::string::npos ? a.size() : a.find('.'), 8u) << a;
    EXPECT_EQ(backward.AliasOf(h), a);
    EXPECT_EQ(forward.NameOf(a), h);
    aliases.push_back(a);
  }
  std::sort(aliases.begin(), aliases.end());
  // After sorting, equal aliases would be neighbours, so finding no such pair proves they are all
  // distinct.
  EXPECT_EQ(std::adjacent_find(aliases.begin(), aliases.end()), aliases.end());
  // The literal inform~1 has no extension, so it does not clash with this alias.
  EXPECT_EQ(forward.AliasOf("informe anual 0.docx"), "INFORM~1.DOC");
  // Checks the prefix alone, leaving open which of the numbered files receives the tenth alias.
  EXPECT_EQ(forward.NameOf("INFOR~10.DOC").rfind("informe anual ", 0), 0u);
}

}  // namespace
}  // namespace tarmelon::dos
