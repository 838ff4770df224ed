#include "common/printing/LeitorPdf.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace zirk::teste {

namespace {

std::string Aspas(const std::string &texto)
{
    std::string citado = "'";
    for (char c : texto) {
        citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return citado + "'";
}

} // namespace

std::string LeitorPdf::Texto(const std::string &caminho)
{
    return Executar("pdftotext -layout -enc UTF-8 " + Aspas(caminho) + " -");
}

std::string LeitorPdf::TextoDaPagina(const std::string &caminho, int pagina)
{
    const std::string numero = std::to_string(pagina);
    return Executar("pdftotext -layout -enc UTF-8 -f " + numero + " -l " + numero + " " + Aspas(caminho)
                    + " -");
}

int LeitorPdf::Paginas(const std::string &caminho)
{
    return std::stoi(Info(caminho, "Pages:"));
}

std::string LeitorPdf::TamanhoEmPontos(const std::string &caminho)
{
    std::istringstream tamanho(Info(caminho, "Page size:"));
    double largura = 0;
    double altura = 0;
    std::string x;
    tamanho >> largura >> x >> altura;
    return std::to_string(std::lround(largura)) + " x " + std::to_string(std::lround(altura));
}

std::string LeitorPdf::Info(const std::string &caminho, const std::string &campo)
{
    std::istringstream info(Executar("pdfinfo " + Aspas(caminho)));
    for (std::string linha; std::getline(info, linha);) {
        if (linha.rfind(campo, 0) == 0) {
            const auto inicio = linha.find_first_not_of(' ', campo.size());
            return inicio == std::string::npos ? std::string() : linha.substr(inicio);
        }
    }
    throw std::runtime_error("pdfinfo não deu " + campo + " de " + caminho);
}

std::string LeitorPdf::Executar(const std::string &comando)
{
    std::unique_ptr<FILE, int (*)(FILE *)> saida(popen(comando.c_str(), "r"), pclose);
    if (!saida) {
        throw std::runtime_error("Não foi possível executar " + comando);
    }
    std::string texto;
    std::array<char, 4096> pedaco {};
    for (std::size_t lidos; (lidos = std::fread(pedaco.data(), 1, pedaco.size(), saida.get())) > 0;) {
        texto.append(pedaco.data(), lidos);
    }
    if (pclose(saida.release()) != 0) {
        throw std::runtime_error("Falhou: " + comando);
    }
    return texto;
}

} // namespace zirk::teste
