/* The library the loader's tests open by its path: plain C, so that nothing in it keeps it loaded once
 * it is closed, as a C++ library's unique symbols would. */
int ZirkDobro(int valor)
{
    return 2 * valor;
}
