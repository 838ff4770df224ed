/*
 * Builds a fixed-width text record from a list of fields and converts it to and from a single
 * line. Adding a field places it at the running position, which also serves as the record's
 * length. The layout has to be complete before a line is handled: GerarLinha joins the fields in
 * the order they were added, and LerLinha checks the length and then cuts the line at the recorded
 * starts. Fields are looked up by name without regard to case, and an unknown name throws.
 */
#include "textformat/TRegistroTXT.h"

#include "model/common/Excecoes.h"
#include "model/common/TMsgErro.h"
#include "model/common/Texto.h"

#include <algorithm>
#include <utility>

namespace zirk {

void TRegistroTXT::IniciarLayout(const std::string &codigo)
{
    m_codigo = codigo;
    // The fields and the position are reset together, so the same record can be laid out again; a
    // reference taken from ObterCampo must not be kept across this call.
    m_campos.clear();
    m_posicao = 0;
}

void TRegistroTXT::AdicionarCampo(const std::string &nome, const std::string &tipo)
{
    Adicionar(std::make_unique<TCampoReg>(nome, tipo));
}

void TRegistroTXT::AdicionarCampoControle(const std::string &nome, const std::string &tipo, bool controle)
{
    Adicionar(std::make_unique<TCampoReg>(nome, tipo, controle));
}

void TRegistroTXT::AdicionarCampo(const std::string &nome, const TCampoTXT::Tipo &tipo, bool controle)
{
    Adicionar(std::make_unique<TCampoReg>(nome, tipo, controle));
}

void TRegistroTXT::Adicionar(std::unique_ptr<TCampoReg> campo)
{
    // The start is taken before the position grows: widths of 2, 11 and 10 start at 0, 2 and 13
    // and leave the position at 23.
    campo->SetInicio(m_posicao);
    m_posicao += campo->GetCampo().GetTamanho();
    m_campos.push_back(std::move(campo));
}

TCampoTXT &TRegistroTXT::ObterCampo(const std::string &nome)
{
    // Both overloads share one search, so they match and fail alike.
    return const_cast<TCampoTXT &>(std::as_const(*this).ObterCampo(nome));
}

const TCampoTXT &TRegistroTXT::ObterCampo(const std::string &nome) const
{
    // The search follows the layout order, so for a repeated name the first field answers.
    for (const auto &campo : m_campos) {
        // The lengths first, here where the call would cost more than most comparisons.
        const std::string &proprio = campo->GetCampo().GetNome();
        if (proprio.size() == nome.size() && Texto::IguaisSemCaixa(proprio, nome))
            return campo->GetCampo();
    }
    throw EInvalido("Campo não encontrado: " + nome + " no Registro tipo " + m_codigo + ".");
}

int TRegistroTXT::Inteiro(const std::string &nome) const
{
    return ObterCampo(nome).GetConteudoInteiro();
}

std::string TRegistroTXT::GerarLinha() const
{
    std::string linha;
    linha.reserve(static_cast<size_t>(m_posicao));
    for (const auto &campo : m_campos)
        campo->GetCampo().AcrescentarFormatado(linha);
    return linha;
}

void TRegistroTXT::VerificarComprimento(const std::string &linha) const
{
    const size_t comprimento = Texto::Comprimento(linha);
    if (comprimento != static_cast<size_t>(TamanhoRegistro()))
        throw EInvalido(
            TMsgErro::FmtMsgErr("Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                {static_cast<long long>(comprimento), m_codigo, TamanhoRegistro()}));
}

void TRegistroTXT::LerLinha(const std::string &linha)
{
    // Checked before any field is touched, so a line of the wrong length leaves the record as it
    // was.
    VerificarComprimento(linha);
    // A line of single bytes (every normalised line) is cut where it stands.
    if (Texto::SoAscii(linha)) {
        for (const auto &campo : m_campos)
            campo->GetCampo().SetConteudo(linha.substr(static_cast<size_t>(campo->GetInicio()),
                                                       static_cast<size_t>(campo->GetCampo().GetTamanho())));
        return;
    }
    // Starts and sizes count characters. Cutting the UTF-8 bytes instead would shift each field
    // that follows an accented letter.
    const std::u32string caracteres = Texto::Decodificar(linha);
    for (const auto &campo : m_campos) {
        const size_t inicio = static_cast<size_t>(campo->GetInicio());
        const size_t tamanho = static_cast<size_t>(campo->GetCampo().GetTamanho());
        campo->GetCampo().SetConteudo(
            Texto::Codificar(std::u32string_view(caracteres).substr(inicio, tamanho)));
    }
}

int TRegistroTXT::TamanhoRegistro() const
{
    // Each field starts where the ones before it end, so the next start is the record's length.
    return m_posicao;
}

bool TRegistroTXT::TemConteudo() const
{
    return std::any_of(m_campos.begin(), m_campos.end(),
                       [](const auto &campo) { return campo->GetCampo().TemConteudo(); });
}

} // namespace zirk
