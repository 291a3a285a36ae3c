# Tests of the positions of an order.
