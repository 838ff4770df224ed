#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

namespace zirk {
namespace {

// Every program allocates with jemalloc, found ahead of the C library: the program's own allocations,
// the standard library's, Qt's and the C library's come from its heap. This suite is linked as every
// program is and names none of jemalloc's functions, so a link that keeps the library only where a
// program calls it by name would leave it out here as in the program.
TEST(AlocadorDosProgramas, MallocEFreeSaoDoJemalloc)
{
#if !ZIRK_JEMALLOC
    GTEST_SKIP() << "compilação com o alocador do sistema (a dos sanitizadores)";
#endif
    for (const char *funcao : {"malloc", "free", "realloc", "calloc", "aligned_alloc"}) {
        Dl_info origem {};
        void *endereco = dlsym(RTLD_DEFAULT, funcao);
        ASSERT_NE(endereco, nullptr) << funcao;
        ASSERT_NE(dladdr(endereco, &origem), 0) << funcao;
        EXPECT_NE(std::string(origem.dli_fname).find("libjemalloc"), std::string::npos)
            << funcao << " vem de " << origem.dli_fname;
    }
}

} // namespace
} // namespace zirk
