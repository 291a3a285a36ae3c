# The positions of an order: their window and the commands of the order editor's tab.
