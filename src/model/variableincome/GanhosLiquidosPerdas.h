#pragma once

#include "model/common/Pendencia.h"

#include <array>
#include <string>

namespace zirk {

// The net gain (positive) or loss (negative) of one month in each of the thirteen markets of the
// variable-income sheet, for one kind of operation. Losses are normal: no value is limited in sign.
class GanhosLiquidosPerdas
{
public:
    // The markets in the order of the sheet's rows, of the checks and of the stored attributes.
    enum Mercado {
        MercVistaAcoes,
        MercVistaOuro,
        MercVistaOuroFora,
        MercOpcoesAcoes,
        MercOpcoesOuro,
        MercOpcoesForaBolsa,
        MercOpcoesOutros,
        MercFuturoDolarEUA,
        MercFuturoIndices,
        MercFuturoJuros,
        MercFuturoOutros,
        MercTermoAcoesOuro,
        MercTermoOutros,
        QuantidadeMercados
    };

    double GetValor(Mercado mercado) const { return m_valores[mercado]; }
    void SetValor(Mercado mercado, double valor) { m_valores[mercado] = valor; }

    double GetMercVistaAcoes() const { return GetValor(MercVistaAcoes); }
    void SetMercVistaAcoes(double valor) { SetValor(MercVistaAcoes, valor); }
    double GetMercVistaOuro() const { return GetValor(MercVistaOuro); }
    void SetMercVistaOuro(double valor) { SetValor(MercVistaOuro, valor); }
    double GetMercVistaOuroFora() const { return GetValor(MercVistaOuroFora); }
    void SetMercVistaOuroFora(double valor) { SetValor(MercVistaOuroFora, valor); }
    double GetMercOpcoesAcoes() const { return GetValor(MercOpcoesAcoes); }
    void SetMercOpcoesAcoes(double valor) { SetValor(MercOpcoesAcoes, valor); }
    double GetMercOpcoesOuro() const { return GetValor(MercOpcoesOuro); }
    void SetMercOpcoesOuro(double valor) { SetValor(MercOpcoesOuro, valor); }
    double GetMercOpcoesForaBolsa() const { return GetValor(MercOpcoesForaBolsa); }
    void SetMercOpcoesForaBolsa(double valor) { SetValor(MercOpcoesForaBolsa, valor); }
    double GetMercOpcoesOutros() const { return GetValor(MercOpcoesOutros); }
    void SetMercOpcoesOutros(double valor) { SetValor(MercOpcoesOutros, valor); }
    double GetMercFuturoDolarEUA() const { return GetValor(MercFuturoDolarEUA); }
    void SetMercFuturoDolarEUA(double valor) { SetValor(MercFuturoDolarEUA, valor); }
    double GetMercFuturoIndices() const { return GetValor(MercFuturoIndices); }
    void SetMercFuturoIndices(double valor) { SetValor(MercFuturoIndices, valor); }
    double GetMercFuturoJuros() const { return GetValor(MercFuturoJuros); }
    void SetMercFuturoJuros(double valor) { SetValor(MercFuturoJuros, valor); }
    double GetMercFuturoOutros() const { return GetValor(MercFuturoOutros); }
    void SetMercFuturoOutros(double valor) { SetValor(MercFuturoOutros, valor); }
    double GetMercTermoAcoesOuro() const { return GetValor(MercTermoAcoesOuro); }
    void SetMercTermoAcoesOuro(double valor) { SetValor(MercTermoAcoesOuro, valor); }
    double GetMercTermoOutros() const { return GetValor(MercTermoOutros); }
    void SetMercTermoOutros(double valor) { SetValor(MercTermoOutros, valor); }

    // The month's result of this kind of operation: the sum of the thirteen values.
    double CalcularTotal() const;
    // Some market holds a value other than 0.
    bool TemValores() const;

    // A money value as the sheet accepts it; raises EErroZirk with the check's message.
    static void ValidarValor(double valor);
    // One pending issue per bad value, labelled with the kind of operation (`titulo`) and the market.
    void Validar(ListaPendencias &pendencias, int item, const std::string &titulo) const;

private:
    std::array<double, QuantidadeMercados> m_valores {};
};

} // namespace zirk
