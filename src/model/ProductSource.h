#pragma once

class Product;

// Supplies the product to the views below it.
class ProductSource
{
public:
    virtual ~ProductSource() = default;
    virtual Product* getProduct() = 0;
};
