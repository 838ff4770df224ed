/*
 * Reads the monthly records of an export file into a batch, one entry per record. Ler checks the
 * number of records first and only then converts their fields through the table of CamposMes, so a
 * file with none or too many is refused before any value is read. The amounts go into the batch as
 * the table reads them, with no division here.
 */
#include "operations/imports/FormatoCarneLeao.h"

#include "base/messages/TMsgErro.h"
#include "model/common/Excecoes.h"
#include "operations/imports/LoteCarneLeao.h"
#include "operations/imports/TRegistroCarneLeaoTXT.h"
#include "textformat/kit/CamposNoLayout.h"
#include "textformat/kit/DocumentoRegistrosTXT.h"

namespace zirk {

namespace {

using DocumentoCarneLeaoTXT = DocumentoRegistrosTXT<TRegistroCarneLeaoTXT>;

// Text fields of digits read as numbers of centavos; blank or another text is the conversion error.
const CamposTXT<LoteCarneLeao::Mes> &CamposMes()
{
    using M = LoteCarneLeao::Mes;
    using C = CampoTXT<M>;
    // One member pointer serves both for reading and for assigning, so a column cannot be read
    // from one field and stored in another.
    const auto centavos = [](const char *nome, double M::*valor) {
        return C::Decimal(nome, valor, Atribuir(valor));
    };
    static const CamposTXT<M> campos {
        centavos("CL_NAO_ASSAL", &M::naoAssalariado),
        centavos("CL_ALUGUEIS", &M::alugueis),
        centavos("CL_OUTROS", &M::outros),
        centavos("CL_EXTERIOR", &M::exterior),
        centavos("CL_PREVIDENCIA", &M::previdencia),
        centavos("CL_DEPENDENTES", &M::dependentes),
        centavos("CL_PENSAO", &M::pensao),
        centavos("CL_LIVRO_CAIXA", &M::livroCaixa),
        centavos("CL_IMPOSTO_PAGO", &M::impostoPago),
    };
    return campos;
}

} // namespace

std::vector<std::string> FormatoCarneLeao::Mascaras(IFachadaZirk &, const IdDeclaracao &id) const
{
    // The name depends on the CPF alone, so the facade is left unused.
    return {NomeArquivo(id.GetCPF(), Extensao)};
}

std::unique_ptr<LoteImportacao> FormatoCarneLeao::Ler(const std::string &caminho) const
{
    DocumentoCarneLeaoTXT documento(TRegistroCarneLeaoTXT::Tipo, caminho);
    documento.Ler();
    const auto registros = documento.ObterRegistros(TRegistroCarneLeaoTXT::CodigoMes);
    // An empty file, or one cut before its first month, is not reported as read.
    if (registros->Quantidade() == 0)
        throw EInvalido(SemMeses);
    // Exactly MaximoMeses records still pass, and so do fewer: a file for part of the year is
    // accepted.
    if (registros->Quantidade() > LoteCarneLeao::MaximoMeses)
        throw EInvalido(
            TMsgErro::FmtMsgErr(MaisDeDozeMeses, {static_cast<long long>(registros->Quantidade())}));
    std::vector<LoteCarneLeao::Mes> meses;
    for (auto &mes : LerItens(*registros, CamposMes()))
        meses.push_back(*mes);
    return std::make_unique<LoteCarneLeao>(std::move(meses));
}

} // namespace zirk
